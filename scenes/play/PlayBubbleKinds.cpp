#include "scenes/play/PlayBubbleKinds.h"

#include <initializer_list>
#include <memory>

#include "board/BubbleController.h"
#include "board/BubbleControllerManager.h"
#include "board/BubbleGraphic.h"
#include "board/TemplateName.h"
#include "core/PoolExtensions.h"
#include "engine/scene/GameObject.h"
#include "rules/bubblectrl/BubbleCtrl_AbsorbBubble.h"
#include "rules/bubblectrl/BubbleCtrl_AnimalOnCreated.h"
#include "rules/bubblectrl/BubbleCtrl_AnimalOnHit.h"
#include "rules/bubblectrl/BubbleCtrl_ChameleonBubbleColor.h"
#include "rules/bubblectrl/BubbleCtrl_ColorRemoverOnHit.h"
#include "rules/bubblectrl/BubbleCtrl_DragonHit.h"
#include "rules/bubblectrl/BubbleCtrl_EffectOnHit.h"
#include "rules/bubblectrl/BubbleCtrl_EffectOnPlayerBubbleAttached.h"
#include "rules/bubblectrl/BubbleCtrl_GeneratorBubble.h"
#include "rules/bubblectrl/BubbleCtrl_PaintAnimalBubble.h"
#include "rules/bubblectrl/BubbleCtrl_ReduceHitPointOnHit.h"
#include "rules/bubblectrl/BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved.h"
#include "rules/bubblectrl/BubbleCtrl_RegularBubble.h"
#include "rules/bubblectrl/BubbleCtrl_RescuedAnimal.h"
#include "rules/bubblectrl/BubbleCtrl_RescuedAttachedAnimal.h"
#include "rules/bubblectrl/BubbleCtrl_SaveGhost.h"
#include "rules/bubblectrl/BubbleCtrl_SimplePaint.h"
#include "rules/bubblectrl/BubbleCtrl_StateListPaint.h"
#include "rules/bubblectrl/BubbleCtrl_TintColor.h"
#include "scenes/BoardTemplates.h"
#include "scenes/play/PlayRecords.h"
#include "scenes/play/PlayTemplates.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;
using namespace Play::BubbleCtrl;

// Hit points of the kinds that take more than one. Wood cracks on the first match beside it and bursts
// on the second; a golden stone holds its neighbours up through three; a brick takes two direct hits; a
// black hole swallows two shots and is closed by the third.
constexpr int kWoodHitPoints = 2;
constexpr int kGoldenStoneHitPoints = 3;
constexpr int kBrickHitPoints = 2;
constexpr int kBlackHoleHitPoints = 3;

void Paint(GameObject& kind, const char* picture) {
    kind.AddComponent<BubbleCtrl_SimplePaint>()->m_sprite = BubblePicture(picture);
}

// The pictures by hit points left, the most worn first.
void PaintByHitPoints(GameObject& kind, std::initializer_list<const char*> pictures) {
    auto* paint = kind.AddComponent<BubbleCtrl_StateListPaint>();
    for (const char* picture : pictures)
        paint->m_states.push_back(BubblePicture(picture));
}

// A bomb, a light or an award goes off when a shot lands beside it, or strikes or burns through it.
void GoesOffWhenShot(GameObject& kind, const char* picture) {
    kind.AddComponent<BubbleCtrl_EffectOnHit>();
    kind.AddComponent<BubbleCtrl_EffectOnPlayerBubbleAttached>();
    Paint(kind, picture);
}

// An animal is never dropped: left without hold, or burnt free by a fire shot, it runs to the goal
// counter. The actor rides on the graphic over the bubble's picture.
void Animal(GameObject& kind, const char* picture, TemplateName actor) {
    auto* paint = kind.AddComponent<BubbleCtrl_PaintAnimalBubble>();
    paint->m_gridSprite = BubblePicture(picture);
    paint->m_spineName = actor;
    kind.AddComponent<BubbleCtrl_AnimalOnHit>();
    kind.AddComponent<BubbleCtrl_RescuedAnimal>();
}

// The kinds that can carry an animal let it go when they fall, pop or are burnt through by a fire shot;
// it drops into the collector, where it counts for the goal.
void CarriesAnimal(GameObject& kind) {
    kind.AddComponent<BubbleCtrl_AnimalOnHit>();
    kind.AddComponent<BubbleCtrl_RescuedAttachedAnimal>()->m_dropAnimalOnRescured = true;
}

void Regular(GameObject& kind) {
    kind.AddComponent<BubbleCtrl_RegularBubble>();
    kind.AddComponent<BubbleCtrl_TintColor>();
    CarriesAnimal(kind);
}

// Any shot passing through an empty bubble frees the animal it carries.
void Empty(GameObject& kind) {
    Paint(kind, "empty");
    CarriesAnimal(kind);
}

void Ghost(GameObject& kind) {
    kind.AddComponent<BubbleCtrl_SaveGhost>();
    Paint(kind, "ghost");
}

void Wood(GameObject& kind) {
    kind.AddComponent<BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved>();
    PaintByHitPoints(kind, {"wood_damaged", "wood"});
}

void GoldenStone(GameObject& kind) {
    kind.AddComponent<BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved>();
    PaintByHitPoints(kind, {"golden_stone_1", "golden_stone_2", "golden_stone_3"});
}

void Brick(GameObject& kind) {
    kind.AddComponent<BubbleCtrl_ReduceHitPointOnHit>();
    Paint(kind, "brick");
}

void BlackHole(GameObject& kind) {
    kind.AddComponent<BubbleCtrl_AbsorbBubble>();
    Paint(kind, "black_hole");
}

void Generator(GameObject& kind) {
    auto* paint = kind.AddComponent<BubbleCtrl_GeneratorBubble>();
    paint->m_spriteState1 = BubblePicture("generator_1");
    paint->m_spriteState2 = BubblePicture("generator_2");
    paint->m_spriteState3 = BubblePicture("generator_3");
}

void ColorRemover(GameObject& kind) {
    kind.AddComponent<BubbleCtrl_ColorRemoverOnHit>();
    Paint(kind, "color_remover");
    kind.AddComponent<BubbleCtrl_AnimalOnCreated>();
}

// The shield shows its colour, which the player must match; a wrong colour recolours it.
void DragonShield(GameObject& kind) {
    kind.AddComponent<BubbleCtrl_DragonHit>();
    kind.AddComponent<BubbleCtrl_ChameleonBubbleColor>();
}

struct Kind {
    BubbleType::Type type;
    void (*behaviours)(GameObject& kind);
    int hitPoints = 1;
    BubbleGroupPatternType pattern = BubbleGroupPatternType::None;
    const char* graphic = BoardTemplates::kRegularGraph;
    bool recordVisible = false;  // the per-move handlers walk the shown chameleons, generators and windmills
};

// Every kind a level places or a play makes. The kinds no level uses yet and that have no picture
// (assimilate, burn, ice crack) have a controller and no look.
const Kind kKinds[] = {
    {BubbleType::RegularBubble, Regular},
    {BubbleType::GhostBubble, Ghost},
    {BubbleType::LightBubble, [](GameObject& k) { GoesOffWhenShot(k, "light"); }},
    {BubbleType::WoodBubble, Wood, kWoodHitPoints},
    {BubbleType::BrickBubble, Brick, kBrickHitPoints},
    {BubbleType::SmallBombBubble, [](GameObject& k) { GoesOffWhenShot(k, "small_bomb"); }},
    {BubbleType::BlackHoleBubble, BlackHole, kBlackHoleHitPoints},
    {BubbleType::BombBubble, [](GameObject& k) { GoesOffWhenShot(k, "bomb"); }},
    {BubbleType::Award3Bubble, [](GameObject& k) { GoesOffWhenShot(k, "award3"); }},
    {BubbleType::WindMillBubble, [](GameObject& k) { Paint(k, "windmill"); }, 1, BubbleGroupPatternType::None,
     BoardTemplates::kRegularGraph, true},
    {BubbleType::GeneratorBubble, Generator, 1, BubbleGroupPatternType::None, BoardTemplates::kRegularGraph,
     true},
    {BubbleType::ChameleonBubble, [](GameObject& k) { k.AddComponent<BubbleCtrl_ChameleonBubbleColor>(); }, 1,
     BubbleGroupPatternType::None, BoardTemplates::kRegularGraph, true},
    {BubbleType::EmptyBubble, Empty},
    {BubbleType::ColorRemoverBubble, ColorRemover},
    {BubbleType::GoldenStoneBubble, GoldenStone, kGoldenStoneHitPoints},
    {BubbleType::RainbowBubble, [](GameObject& k) { Paint(k, "rainbow"); }},
    {BubbleType::FireBubble, [](GameObject& k) { Paint(k, "fire"); }},
    {BubbleType::LavaBubble, [](GameObject& k) { Paint(k, "lava"); }},
    {BubbleType::Grid1AnimalBubble, [](GameObject& k) { Animal(k, "animal", TemplateName::SpineMouse); }},
    {BubbleType::Grid3AnimalBubble, [](GameObject& k) { Animal(k, "t3", TemplateName::SpineRabbit); }, 1,
     BubbleGroupPatternType::T3},
    {BubbleType::Grid7AnimalBubble, [](GameObject& k) { Animal(k, "t7", TemplateName::SpineOwl); }, 1,
     BubbleGroupPatternType::T7},
    {BubbleType::DragonShieldBubble, DragonShield, 1, BubbleGroupPatternType::None,
     BoardTemplates::kDragonShieldGraph},
    {BubbleType::AssimilateBubble, nullptr},
    {BubbleType::BurnBubble, nullptr},
    {BubbleType::IceCrackBubble, nullptr},
    {BubbleType::DevilBubble, [](GameObject& k) { Paint(k, "devil"); }},
};

}  // namespace

void BuildPlayBubbleKinds(engine::Transform* parent, engine::Transform* templates) {
    auto* host = GameObject::Create("Controllers", parent)->AddComponent<BubbleControllerManager>();
    for (const Kind& kind : kKinds) {
        GameObject* object = GameObject::Create(BubbleType::TypeToName(kind.type).c_str(), host->transform());
        auto* controller = object->AddComponent<BubbleController>();
        controller->_bubbleType = kind.type;
        controller->_groupPatternType = kind.pattern;
        controller->m_recordVisibleBubble = kind.recordVisible;
        controller->m_defaultHitCount = kind.hitPoints;
        controller->m_bubbleGraphTemplate = SceneTemplate<BubbleGraphic>(kind.graphic, templates);
        PoolExtensions::CreatePool(controller->m_bubbleGraphTemplate.get(), 0, 0);
        // After the controller: a behaviour finds it on its object when first enabled.
        if (kind.behaviours) kind.behaviours(*object);
    }
}

}  // namespace KelvoGame::Bubble
