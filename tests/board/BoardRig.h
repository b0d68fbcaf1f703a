/*
 * Builds a whole play-scene board in a headless world and hands its parts out as plain pointers.
 * The work happens in the constructor, in a fixed order: effect templates are registered by name,
 * the board object is created switched off and filled with components and template copies, then it
 * is switched on, stepped one frame and given its play area. The inactive copies are the sources
 * the pools spawn from, one graphic copy per bubble kind. Tests then reach the parts through the
 * public fields and the controllers through a lookup by bubble type. The rig declares no
 * destructor and deletes none of what it creates.
 */
#pragma once
#include <map>
#include <utility>

#include "app/audio/SfxSoundEntity.h"
#include "board/BubbleController.h"
#include "board/BubbleControllerManager.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleManager.h"
#include "board/BubbleTracker.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GamePlayResource.h"
#include "board/GameState.h"
#include "board/GridSpaceVisibilityManager.h"
#include "board/PlaySceneSettings.h"
#include "board/PoolableTemplateDB.h"
#include "core/PoolExtensions.h"
#include "engine/render/ImageResources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessWorld.h"
#include "goals/AttachedAnimalEntity.h"
#include "presentation/AlphaPlane.h"
#include "presentation/AwardBubbleVisualEffect.h"
#include "presentation/AwardEffectEntity.h"
#include "presentation/DartEntity.h"
#include "presentation/LightningVisualEffect.h"
#include "presentation/ParticleEntity.h"
#include "presentation/PointForceEntity.h"
#include "presentation/SpineEntity.h"
#include "rules/BubbleAnimationManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "scenes/BoardTemplates.h"

namespace KelvoGame::Bubble {

// The board of a play scene as the tests and benchmarks need it, built in a headless world: the object
// chain the cells hang in, the board root, stock tracker, row visibility, factory, bubble manager and a
// controller per kind with the graphic templates of the game, plus the turn loop's spring step and the
// board animations, the play settings and the template registry with an effect template per name the
// level's pools use. Cells are 0.78 units wide, so graphics are drawn at scale 1. The row visibility
// takes its band from the play area but moves only when a test asks it to (UpdateVisibility).
class BoardRig {
public:
    static constexpr float kCellWidth = 0.78f;

    // One row of the controller table. The defaults describe a kind with no group pattern, the
    // regular graphic and no recording of visible bubbles, so a plain kind needs to name only its
    // type.
    struct Kind {
        BubbleType::Type type;
        BubbleGroupPatternType pattern = BubbleGroupPatternType::None;
        const char* graphic = BoardTemplates::kRegularGraph;
        bool recordVisible = false;
    };

    // The world is used during construction only and no reference to it is kept. Registration has
    // to come first, because Template and Effect below instantiate by name and can find only what
    // is registered by then.
    explicit BoardRig(engine::testing::HeadlessWorld& world) {
        using engine::GameObject;
        BoardTemplates::Register(world.world().templates());
        // The six particle templates of the factory are all made from this one name; they need a
        // ParticleEntity to spawn, not a distinct look.
        world.world().templates().Register(
            "CloudOff", [](GameObject& root) { root.AddComponent<Play::ParticleEntity>(); });
        world.world().templates().Register("Spine",
                                           [](GameObject& root) { root.AddComponent<Play::SpineEntity>(); });
        world.world().templates().Register(
            "AttachedAnimal", [](GameObject& root) { root.AddComponent<Play::AttachedAnimalEntity>(); });
        RegisterEffect<Play::PointForceEntity>(world, "PointForce");
        RegisterEffect<Play::AlphaPlane>(world, "AlphaPlane");
        RegisterEffect<Play::AwardBubbleVisualEffect>(world, "AwardFlight");
        RegisterEffect<Play::AwardEffectEntity>(world, "AwardOrb");
        RegisterEffect<Play::LightningVisualEffect>(world, "Lightning");
        RegisterEffect<Audio::SfxSoundEntity>(world, "SfxSound");
        RegisterEffect<Play::DartEntity>(world, "Dart");

        // Built inactive and woken at once, so that every lookup made when a part is first enabled finds
        // all the others, as in the play scene.
        GameObject* board = GameObject::Create("Board");
        board->SetActive(false);
        engine::Transform* boardTr = board->transform();
        state = Add<GameState>("GameState", boardTr);
        settings = Add<PlaySceneSettings>("PlaySceneSettings", boardTr);
        templateDB = Add<PoolableTemplateDB>("PoolableTemplateDB", boardTr);
        env = Add<GameEnv>("GameEnv", boardTr);
        // The cells hang under Translate, then Rotation, then Bubbles, so turning the Rotation
        // object turns the whole grid. The hang, effect and particle roots are direct children of
        // the board instead, which keeps falling bubbles and effects out of that turn.
        engine::Transform* translate = GameObject::Create("Translate", boardTr)->transform();
        engine::Transform* rotation = GameObject::Create("Rotation", translate)->transform();
        env->_translateObject = translate;
        env->_rotationObjectTr = rotation;
        env->_bubblesObjectTr = GameObject::Create("Bubbles", rotation)->transform();
        env->_hangRoot = GameObject::Create("Hang", boardTr)->transform();
        env->_effectRoot = GameObject::Create("Effects", boardTr)->transform();
        env->_particleRoot = GameObject::Create("Particles", boardTr)->transform();
        level = Add<GameLevel>("GameLevel", boardTr);
        // Linked by hand while the board is still inactive, so the level already has its
        // environment when it wakes.
        level->m_gameEnv = env;
        tracker = Add<BubbleTracker>("Tracker", boardTr);
        visibility = Add<GridSpaceVisibilityManager>("Visibility", boardTr);
        resource = Add<GamePlayResource>("Resource", boardTr);
        resource->m_iceBubbleSprite = engine::ImageResources::LoadSprite("Sprites/Bubbles/ice");
        resource->m_coverBubbleSprite = engine::ImageResources::LoadSprite("Sprites/Bubbles/cloud");
        resource->m_punishmentSprite = engine::ImageResources::LoadSprite("Sprites/Bubbles/punishment");
        resource->m_shieldSprite = engine::ImageResources::LoadSprite("Sprites/Bubbles/shield");
        resource->m_tintSprite = engine::ImageResources::LoadSprite("Sprites/Bubbles/tint");
        resource->m_attachedAnimalSprite =
            engine::ImageResources::LoadSprite("Sprites/Bubbles/attached_animal");

        // The template copies sit below the board, yet activating the board does not show them:
        // Template switches each copy off on the object itself, not through its parent.
        engine::Transform* templates = GameObject::Create("Templates", boardTr)->transform();
        auto* host = Add<BubbleControllerManager>("Controllers", boardTr);
        // A kind gets its own controller object under the manager and its own copy of the graphic
        // template. Two kinds with the same graphic therefore still have separate pools, and a
        // count of regular graphics does not include, say, fire graphics.
        for (const Kind& kind : Kinds()) {
            auto* controller =
                Add<BubbleController>(BubbleType::TypeToName(kind.type).c_str(), host->transform());
            controller->_bubbleType = kind.type;
            controller->_groupPatternType = kind.pattern;
            controller->m_recordVisibleBubble = kind.recordVisible;
            controller->m_bubbleGraphTemplate =
                Template(kind.graphic, templates)->GetComponent<BubbleGraphic>();
            // The pool belongs to the template just copied, and BoardTest::GraphicsOut reads its
            // spawned count through the same template.
            PoolExtensions::CreatePool(controller->m_bubbleGraphTemplate.get(), 0, 0);
            // Keyed by type, so a type listed twice in Kinds would leave two controllers in the
            // scene with only the later one reachable here.
            m_controllers[kind.type] = controller;
        }
        factory = Add<GameFactory>("Factory", boardTr);
        factory->m_particleCloudOffTemplate = Effect<Play::ParticleEntity>("CloudOff", templates);
        PoolExtensions::CreatePool(factory->m_particleCloudOffTemplate.get(), 0, 0);
        factory->m_particleWoodBreakTemplate = Effect<Play::ParticleEntity>("CloudOff", templates);
        factory->m_particleWoodBrustTemplate = Effect<Play::ParticleEntity>("CloudOff", templates);
        factory->m_particleLighteningEnergyTemplate = Effect<Play::ParticleEntity>("CloudOff", templates);
        factory->m_particleLighteningExplodeTemplate = Effect<Play::ParticleEntity>("CloudOff", templates);
        factory->m_particleThunderTemplate = Effect<Play::ParticleEntity>("CloudOff", templates);
        factory->m_pointForceTemplate = Effect<Play::PointForceEntity>("PointForce", templates);
        factory->m_attachedAnimalEntityTemplate =
            Effect<Play::AttachedAnimalEntity>("AttachedAnimal", templates);
        // Pairs a registry slot with the name of a template registered above. The names must match
        // those given to RegisterEffect exactly, since they are joined only by text.
        const std::pair<TemplateName, const char*> effects[] = {
            {TemplateName::AlphaPlane, "AlphaPlane"},
            {TemplateName::VisualEffect_Award, "AwardFlight"},
            {TemplateName::AwardEffect, "AwardOrb"},
            {TemplateName::VisualEffect_Lightning, "Lightning"},
            {TemplateName::SfxSound, "SfxSound"}};
        // The slot is the integer value of the enum name. Fetching the component as EntityBase
        // lets one loop fill slots whose effects are of different classes.
        for (const auto& [name, effect] : effects)
            templateDB->_poolableList[static_cast<int>(name)] = Effect<EntityBase>(effect, templates);
        // The three spine names share one registered template but get a copy each, so they do not
        // draw from a common pool.
        for (TemplateName name :
             {TemplateName::SpineMouse, TemplateName::SpineRabbit, TemplateName::SpineOwl})
            templateDB->_poolableList[static_cast<int>(name)] = Effect<Play::SpineEntity>("Spine", templates);
        // Goes into neither the factory nor the registry here; a test that needs darts takes the
        // template from this field.
        dartTemplate = Effect<Play::DartEntity>("Dart", templates);
        manager = Add<BubbleManager>("BubbleManager", boardTr);
        manager->m_gridSpaceUITemplate = Template(BoardTemplates::kCellObject, templates);
        mode = Add<Play::GameMode>("GameMode", boardTr);
        animations = Add<Play::BubbleAnimationManager>("Animations", boardTr);
        Add<Play::BubbleShooterManager>("Shooter", boardTr);
        // Wakes all the parts together, so every link and template they look up on waking must be
        // set above this line.
        board->SetActive(true);
        // Bubbles spawned before this frame would be wiped by that start, so the constructor runs
        // it before any test gets the rig.
        world.StepFrames(1);  // the board root empties the store when it starts
        // Eleven cells wide and centred on x = 0: 11 * 0.78 = 8.58 units, from -4.29 to 4.29, and
        // 20 units high from -10 to 10.
        engine::Rect playArea{-5.5f * kCellWidth, -10.0f, 11.0f * kCellWidth, 20.0f};
        level->UpdatePlayArea(playArea);
        // Read back from the level, so it must follow UpdatePlayArea. Setting the band reveals no
        // row by itself: until UpdateVisibility runs, a bubble spawned the ordinary way has a
        // hidden cell and no graphic.
        visibility->m_visibleRect = level->m_playArea();
    }

    // Throws std::out_of_range for a type that Kinds does not list, such as BombBubble, instead of
    // returning null.
    BubbleController* Controller(BubbleType::Type type) const { return m_controllers.at(type); }

    // These pointers are filled in by the constructor and point to components of scene objects.
    // The rig does not own them, so they must not be used after the world has been torn down.
    GameState* state = nullptr;
    PlaySceneSettings* settings = nullptr;
    PoolableTemplateDB* templateDB = nullptr;
    GameEnv* env = nullptr;
    GameLevel* level = nullptr;
    BubbleTracker* tracker = nullptr;
    GridSpaceVisibilityManager* visibility = nullptr;
    GamePlayResource* resource = nullptr;
    GameFactory* factory = nullptr;
    Play::DartEntity* dartTemplate = nullptr;
    BubbleManager* manager = nullptr;
    Play::GameMode* mode = nullptr;
    Play::BubbleAnimationManager* animations = nullptr;

private:
    // The list has to be static: copying an initializer_list copies no elements, so the returned
    // value still refers to the array behind this one. With a local list the caller would loop
    // over a dead array.
    static std::initializer_list<Kind> Kinds() {
        static const std::initializer_list<Kind> kinds = {
            {BubbleType::RegularBubble},
            {BubbleType::Grid1AnimalBubble},
            {BubbleType::Grid3AnimalBubble, BubbleGroupPatternType::T3},
            {BubbleType::Grid7AnimalBubble, BubbleGroupPatternType::T7},
            {BubbleType::WindMillBubble, BubbleGroupPatternType::None, BoardTemplates::kRegularGraph, true},
            {BubbleType::DragonShieldBubble, BubbleGroupPatternType::None,
             BoardTemplates::kDragonShieldGraph},
            {BubbleType::FireBubble},
            {BubbleType::GhostBubble},
            {BubbleType::WoodBubble},
            {BubbleType::LightBubble},
            {BubbleType::BrickBubble},
            {BubbleType::SmallBombBubble},
            {BubbleType::BlackHoleBubble},
            {BubbleType::Award3Bubble},
            {BubbleType::GeneratorBubble},
            {BubbleType::ChameleonBubble},
            {BubbleType::EmptyBubble},
            {BubbleType::ColorRemoverBubble},
            {BubbleType::GoldenStoneBubble},
        };
        return kinds;
    }

    // Creates a new object under the parent with a single component on it and returns the
    // component. Under an inactive parent the component is not woken yet, which the constructor
    // relies on.
    template <typename T>
    static T* Add(const char* name, engine::Transform* parent) {
        return engine::GameObject::Create(name, parent)->AddComponent<T>();
    }

    // The scene's copy of a template, kept inactive: pools copy it by running its template again.
    static engine::GameObject* Template(const char* name, engine::Transform* parent) {
        engine::GameObject* object = engine::Object::Instantiate(name, parent);
        object->SetActive(false);
        return object;
    }

    // A pooled effect's template: a fresh template object each, as every template field has its own pool.
    template <typename T>
    static T* Effect(const char* name, engine::Transform* parent) {
        // Looks for T on the root of the copy, where the registered functions put it, so T must be
        // the class registered under this name or a base of it.
        return Template(name, parent)->GetComponent<T>();
    }
    // The registered function captures nothing, as T is fixed at compile time. It can thus run
    // again for any later copy, after this call has returned.
    template <typename T>
    static void RegisterEffect(engine::testing::HeadlessWorld& world, const char* name) {
        world.world().templates().Register(name, [](engine::GameObject& root) { root.AddComponent<T>(); });
    }

    std::map<BubbleType::Type, BubbleController*> m_controllers;
};

}  // namespace KelvoGame::Bubble
