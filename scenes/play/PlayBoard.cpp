#include "scenes/play/PlayBoard.h"

#include "board/BubbleController.h"
#include "board/BubbleControllerManager.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleManager.h"
#include "board/BubbleTracker.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/GameState.h"
#include "board/GridSpaceVisibilityManager.h"
#include "board/LevelScroll.h"
#include "core/PoolExtensions.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/World.h"
#include "presentation/ParticleEntity.h"
#include "rules/BubbleAnimationManager.h"
#include "scenes/BoardTemplates.h"
#include "scenes/play/PlayRecords.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;

constexpr const char* kCloudOffTemplate = "CloudOff";
// The board hangs from the top of the view; the translate object is what the scroll moves.
constexpr engine::Vector3 kBoardOrigin{0.0f, 0.0f, 0.0f};

struct Kind {
    BubbleType::Type type;
    BubbleGroupPatternType pattern = BubbleGroupPatternType::None;
    const char* graphic = BoardTemplates::kRegularGraph;
    bool recordVisible = false;  // the windmill keeps its shown bubbles counted
};

// Every kind a level places or a play makes.
constexpr Kind kKinds[] = {
    {BubbleType::RegularBubble},
    {BubbleType::GhostBubble},
    {BubbleType::LightBubble},
    {BubbleType::WoodBubble},
    {BubbleType::BrickBubble},
    {BubbleType::SmallBombBubble},
    {BubbleType::BlackHoleBubble},
    {BubbleType::BombBubble},
    {BubbleType::Award3Bubble},
    {BubbleType::WindMillBubble, BubbleGroupPatternType::None, BoardTemplates::kRegularGraph, true},
    {BubbleType::GeneratorBubble},
    {BubbleType::ChameleonBubble},
    {BubbleType::EmptyBubble},
    {BubbleType::ColorRemoverBubble},
    {BubbleType::GoldenStoneBubble},
    {BubbleType::RainbowBubble},
    {BubbleType::FireBubble},
    {BubbleType::LavaBubble},
    {BubbleType::Grid1AnimalBubble},
    {BubbleType::Grid3AnimalBubble, BubbleGroupPatternType::T3},
    {BubbleType::Grid7AnimalBubble, BubbleGroupPatternType::T7},
    {BubbleType::DragonShieldBubble, BubbleGroupPatternType::None, BoardTemplates::kDragonShieldGraph},
    {BubbleType::AssimilateBubble},
    {BubbleType::BurnBubble},
    {BubbleType::IceCrackBubble},
    {BubbleType::DevilBubble},
};

template <typename T>
T* Add(const char* name, engine::Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

// The scene's copy of a template, kept inactive: pools copy it by running its template again.
GameObject* Template(const char* name, engine::Transform* parent) {
    GameObject* object = engine::Object::Instantiate(name, parent);
    object->SetActive(false);
    return object;
}

void AddControllers(engine::Transform* parent, engine::Transform* templates) {
    auto* host = Add<BubbleControllerManager>("Controllers", parent);
    for (const Kind& kind : kKinds) {
        auto* controller =
            Add<BubbleController>(BubbleType::TypeToName(kind.type).c_str(), host->transform());
        controller->_bubbleType = kind.type;
        controller->_groupPatternType = kind.pattern;
        controller->m_recordVisibleBubble = kind.recordVisible;
        controller->m_bubbleGraphTemplate = Template(kind.graphic, templates)->GetComponent<BubbleGraphic>();
        PoolExtensions::CreatePool(controller->m_bubbleGraphTemplate.get(), 0, 0);
    }
}

}  // namespace

void BuildPlayBoard(engine::Transform* root, GamePlayScene& scene) {
    engine::TemplateRegistry& registry = engine::World::Current().templates();
    BoardTemplates::Register(registry);
    registry.Register(kCloudOffTemplate, [](GameObject& o) { o.AddComponent<Play::ParticleEntity>(); });

    GameObject* board = GameObject::Create("Board", root);
    board->transform()->SetLocalPosition(kBoardOrigin);
    engine::Transform* boardTr = board->transform();
    Add<GameState>("GameState", boardTr);
    auto* env = Add<GameEnv>("GameEnv", boardTr);
    engine::Transform* translate = GameObject::Create("Translate", boardTr)->transform();
    GameObject* rotation = GameObject::Create("Rotation", translate);
    // The wheel's body: still until the set-up and the start sequence take it over.
    auto* wheel = rotation->AddComponent<engine::Rigidbody2D>();
    wheel->SetBodyType(engine::RigidbodyType2D::Kinematic);
    wheel->SetSimulated(false);
    env->_translateObject = translate;
    env->_rotationObjectTr = rotation->transform();
    env->_rotationlRigidBody = wheel;
    env->_bubblesObjectTr = GameObject::Create("Bubbles", rotation->transform())->transform();
    env->_hangRoot = GameObject::Create("Hang", boardTr)->transform();
    env->_effectRoot = GameObject::Create("Effects", boardTr)->transform();
    env->_particleRoot = GameObject::Create("Particles", boardTr)->transform();
    env->_targetObject = GameObject::Create("Target", boardTr)->transform();
    env->_objectRootTr = GameObject::Create("Objects", boardTr)->transform();

    auto* level = Add<GameLevel>("GameLevel", boardTr);
    level->m_gameEnv = env;
    scene._bubbleTracker = Add<BubbleTracker>("BubbleTracker", boardTr);
    Add<GridSpaceVisibilityManager>("GridSpaceVisibility", boardTr);
    scene._bubbleFinder = Add<BubbleFinder>("BubbleFinder", boardTr);
    scene._levelScroll = Add<LevelScroll>("LevelScroll", boardTr);
    BuildPlayRecords(boardTr);

    engine::Transform* templates = GameObject::Create("Templates", boardTr)->transform();
    AddControllers(boardTr, templates);
    auto* factory = Add<GameFactory>("GameFactory", boardTr);
    factory->m_particleCloudOffTemplate =
        Template(kCloudOffTemplate, templates)->GetComponent<Play::ParticleEntity>();
    PoolExtensions::CreatePool(factory->m_particleCloudOffTemplate.get(), 0, 0);
    Add<BubbleManager>("BubbleManager", boardTr)->m_gridSpaceUITemplate =
        Template(BoardTemplates::kCellObject, templates);
    Add<Play::BubbleAnimationManager>("BubbleAnimationManager", boardTr);

    GameObject* handlers = GameObject::Create("Handlers", root);
    handlers->SetTag("Handlers");
}

}  // namespace KelvoGame::Bubble
