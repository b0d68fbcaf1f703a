#include "scenes/play/PlayGadgets.h"

#include <memory>

#include "board/BubbleLayer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "goals/DragonFlyEntity.h"
#include "goals/GadgetManager.h"
#include "goals/GadgetPool.h"
#include "goals/KittenFlyEntity.h"
#include "goals/LevelModifyManager.h"
#include "goals/RescueEntityManager.h"
#include "goals/SnowMan.h"
#include "rules/BubblePunishment.h"
#include "rules/BubbleShooterManager.h"
#include "scenes/play/DropAreaDressing.h"
#include "scenes/play/PlayTemplates.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Motion = engine::SkeletonData::Motion;

// Gadgets meet only what falls; the drop areas' marker boxes meet nothing at all.
constexpr int kGadgetLayer = 11;
constexpr int kDropAreaLayer = 12;
constexpr int kLayerCount = 32;

// The gadgets stand in the band between the lowest rows of a full board and the turret's barrel, and
// come in from the right, where their manager stands. The band's left edge is moved inside the play
// area when the screen is laid out. Along both walls and between two gadgets a falling bubble (0.55
// units across) finds room to pass: one kicked towards a wall would otherwise stay wedged there.
constexpr Vector3 kGadgetManagerPosition{2.0f, -2.3f, 0.0f};
constexpr Vector2 kGadgetAreaOffset{-2.6f, 0.0f};  // from the manager: the right edge 0.9 inside the wall
constexpr Vector2 kGadgetAreaSize{5.4f, 1.4f};
constexpr float kGadgetWallGap = 0.9f;     // from the play area's left edge to a gadget's centre
constexpr float kGadgetSpacing = 1.4f;     // between two gadgets' centres
constexpr float kGadgetBodyRadius = 0.3f;  // units
constexpr int kGadgetSortingOrder = 4;     // over the bubbles that fall past

constexpr const char* kDragonFly = "DragonFly";
constexpr const char* kDragonFlyPicture = "Sprites/Characters/dragonfly";
constexpr float kDragonFlyArtScale = 0.42f;  // the 192 x 160 px picture, about 0.8 units wide
constexpr float kDragonFlySpeed = 5.0f;      // units per second
constexpr float kWingBeatSeconds = 0.3f;
constexpr float kWingBeatBob = 0.04f;  // units
constexpr float kLookSeconds = 0.6f;
constexpr float kLookPulse = 0.08f;
constexpr float kHitSeconds = 0.3f;
constexpr float kHitHop = 0.15f;  // units

constexpr const char* kSnowMan = "SnowMan";
constexpr float kSnowManArtScale = 0.35f;  // the 192 x 256 px body, about 0.9 units tall
constexpr Vector3 kHatPosition{0.0f, 0.5f, 0.0f};
constexpr Vector3 kTiePosition{0.0f, 0.02f, 0.0f};
constexpr Vector2 kSnowManBodyOffset{0.0f, -0.12f};
constexpr float kSmileSeconds = 0.6f;
constexpr float kBumpSeconds = 0.3f;
constexpr float kSmileGrow = 1.08f;  // times
constexpr float kBumpSquash = 0.9f;

// Rescued kittens sit on the grass right of the turret, clear of its base, which takes the taps.
constexpr const char* kKitten = "Kitten";
constexpr const char* kKittenPicture = "Sprites/Characters/kitten";
constexpr float kKittenArtScale = 0.35f;          // the 128 x 144 px picture, 0.5 units tall
constexpr Vector2 kKittenAreaOffset{1.9f, 0.0f};  // from the shooter, over the collectors
constexpr Vector2 kKittenAreaSize{1.8f, 0.8f};
constexpr int kKittenSortingOrder = -12;  // under the turret's base, over the background
constexpr float kDropSeconds = 0.5f;
constexpr float kLandSeconds = 0.3f;
constexpr float kLandHop = 0.1f;
constexpr float kSitSeconds = 2.0f;
constexpr float kSitBob = 0.02f;
constexpr float kLookAroundSeconds = 0.8f;
constexpr float kLookAroundSway = 8.0f;  // degrees

// Episodes by number: the snowmen stand in the mountains and the ruins; in the orchard and the ruins
// freed animals fly to the counter and a kitten comes down for each.
const std::vector<int> kSnowManEpisodes{3, 4};
const std::vector<int> kKittenEpisodes{2, 4};

engine::SpriteRenderer* AddPicture(const char* name, const char* sprite, Vector3 at, float scale,
                                   engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::ImageResources::LoadSprite(sprite));
    renderer->sortingOrder = kGadgetSortingOrder;
    return renderer;
}

engine::SkeletonAnimation* AddSkeleton(GameObject& root, std::shared_ptr<const engine::SkeletonData> data,
                                       float scale, int sortingOrder) {
    GameObject* art = GameObject::Create("Art", root.transform());
    art->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* skeleton = art->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(std::move(data));
    skeleton->sortingOrder = sortingOrder;
    return skeleton;
}

void BuildDragonFly(GameObject& root) {
    root.SetLayer(kGadgetLayer);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    root.AddComponent<engine::CircleCollider2D>()->SetRadius(kGadgetBodyRadius);
    auto data = std::make_shared<engine::SkeletonData>(kDragonFly, kDragonFlyPicture);
    data->AddAnimation({"fly", kWingBeatSeconds, Motion::Bob, kWingBeatBob});
    data->AddAnimation({"idle", kLookSeconds, Motion::Pulse, kLookPulse});
    data->AddAnimation({"collision", kHitSeconds, Motion::Hop, kHitHop});
    auto* dragonFly = root.AddComponent<Play::DragonFlyEntity>();
    dragonFly->skeletonAnimation =
        AddSkeleton(root, std::move(data), kDragonFlyArtScale, kGadgetSortingOrder);
    dragonFly->flyAnimation = "fly";
    dragonFly->idleAnimation = "idle";
    dragonFly->collisionAnimation = "collision";
    dragonFly->flySpeed = kDragonFlySpeed;
}

// A smile grows the snowman a little, a bump squashes it, each for a moment.
std::shared_ptr<engine::AnimatorController> SnowManMoods() {
    const auto pulse = [](float seconds, float peak) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->SetLength(seconds);
        for (engine::AnimatedProperty axis :
             {engine::AnimatedProperty::LocalScaleX, engine::AnimatedProperty::LocalScaleY})
            clip->SetCurve(
                "", axis,
                engine::AnimationCurve::Linear({{0.0f, 1.0f}, {seconds / 2, peak}, {seconds, 1.0f}}));
        return clip;
    };
    auto moods = std::make_shared<engine::AnimatorController>();
    moods->AddState("Idle", 1.0f, true).AddState("Smile", pulse(kSmileSeconds, kSmileGrow));
    moods->AddState("Collision", pulse(kBumpSeconds, kBumpSquash));
    moods->AddTrigger("Smile").AddTrigger("Collision");
    for (const char* mood : {"Smile", "Collision"}) {
        moods->AddTransition({"", mood, {engine::AnimatorCondition::If(mood)}});
        moods->AddTransition({mood, "Idle", {}, true, 1.0f});
    }
    return moods;
}

void BuildSnowMan(GameObject& root) {
    root.SetLayer(kGadgetLayer);
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(kGadgetBodyRadius);
    collider->SetOffset(kSnowManBodyOffset);
    GameObject* art = GameObject::Create("Art", root.transform());
    art->transform()->SetLocalScale({kSnowManArtScale, kSnowManArtScale, 1.0f});
    auto* glow = AddPicture("Highlight", "Sprites/Characters/snowman_highlight", Vector3::zero(), 1.0f,
                            art->transform());
    glow->sortingOrder = kGadgetSortingOrder - 1;
    AddPicture("Body", "Sprites/Characters/snowman", Vector3::zero(), 1.0f, art->transform());
    auto* tie = AddPicture("Tie", "Sprites/Characters/snowman_tie", kTiePosition * (1.0f / kSnowManArtScale),
                           1.0f, art->transform());
    auto* hat = AddPicture("Hat", "Sprites/Characters/snowman_hat", kHatPosition * (1.0f / kSnowManArtScale),
                           1.0f, art->transform());
    tie->sortingOrder = hat->sortingOrder = kGadgetSortingOrder + 1;
    art->AddComponent<engine::Animator>()->SetController(SnowManMoods());
    auto* snowMan = root.AddComponent<Play::SnowMan>();
    snowMan->m_spriteRenderer_Hat = hat;
    snowMan->m_spriteRenderer_Tie = tie;
    snowMan->m_spriteRenderer_highlight = glow;
    snowMan->m_spriteHighlight_Normal = glow->sprite();
    snowMan->m_spriteHighlight_WithHat =
        engine::ImageResources::LoadSprite("Sprites/Characters/snowman_highlight_hat");
}

void BuildKitten(GameObject& root) {
    auto data = std::make_shared<engine::SkeletonData>(kKitten, kKittenPicture);
    data->AddAnimation({"drop", kDropSeconds, Motion::Sway, kLookAroundSway});
    data->AddAnimation({"land", kLandSeconds, Motion::Hop, kLandHop});
    data->AddAnimation({"sit", kSitSeconds, Motion::Bob, kSitBob});
    data->AddAnimation({"look", kLookAroundSeconds, Motion::Sway, kLookAroundSway});
    auto* kitten = root.AddComponent<Play::KittenFlyEntity>();
    kitten->skeletonAnimation = AddSkeleton(root, std::move(data), kKittenArtScale, kKittenSortingOrder);
    kitten->m_startDropAnimationName = "drop";
    kitten->m_touchFloorAnimationName = "land";
    kitten->m_sitdownIdleAnimationName = "sit";
    kitten->m_sitdownRandidleAnimationName = "look";
}

engine::BoxCollider2D* AddArea(const char* name, Vector2 offset, Vector2 size, engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLayer(kDropAreaLayer);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
}

void IsolateLayers() {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        engine::Physics2D::IgnoreLayerCollision(kDropAreaLayer, layer);
        engine::Physics2D::IgnoreLayerCollision(kGadgetLayer, layer, layer != BubbleLayer::HangLayerIndex);
    }
}

// Waits inactive for the dressing, which picks its gadget.
void AddGadgetManager(engine::Transform* root, engine::Transform* templates) {
    GameObject* object = GameObject::Create("GadgetManager", root);
    object->SetActive(false);
    object->transform()->SetLocalPosition(kGadgetManagerPosition);
    auto* pool = object->AddComponent<Play::GadgetPool>();
    auto* manager = object->AddComponent<Play::GadgetManager>();
    manager->m_pool = pool;
    manager->rightLeftPadding = kGadgetWallGap;
    manager->outerSize = kGadgetSpacing;
    manager->m_colliderBox1 = AddArea("DropArea", kGadgetAreaOffset, kGadgetAreaSize, object->transform());
    auto* dressing = GameObject::Create("DropAreaDressing", root)->AddComponent<DropAreaDressing>();
    dressing->m_gadgetManagerObject = object;
    dressing->m_gadgetPool = pool;
    dressing->m_dragonFlyTemplate = SceneTemplate(kDragonFly, templates);
    dressing->m_snowManTemplate = SceneTemplate(kSnowMan, templates);
    dressing->m_snowManEpisodes = kSnowManEpisodes;
    dressing->m_kittenEpisodes = kKittenEpisodes;
}

void AddRescueManager(engine::Transform* root, engine::Transform* templates) {
    GameObject* object = GameObject::Create("RescueEntityManager", root);
    auto* pool = object->AddComponent<Play::GadgetPool>();
    pool->m_template = SceneTemplate(kKitten, templates);
    object->AddComponent<Play::RescueEntityManager>()->m_pool = pool;
    if (auto* shooter = root->GetComponentInChildren<Play::BubbleShooterManager>(true))
        shooter->_boundsDropAnimalCollider =
            AddArea("DropAnimalArea", kKittenAreaOffset, kKittenAreaSize, shooter->transform());
}

}  // namespace

void BuildPlayGadgets(engine::Transform* root) {
    IsolateLayers();
    engine::TemplateRegistry& registry = engine::World::Current().templates();
    registry.Register(kDragonFly, BuildDragonFly);
    registry.Register(kSnowMan, BuildSnowMan);
    registry.Register(kKitten, BuildKitten);
    engine::Transform* templates = GameObject::Create("GadgetTemplates", root)->transform();
    AddGadgetManager(root, templates);
    AddRescueManager(root, templates);
    GameObject::Create("BubblePunishment", root)->AddComponent<Play::BubblePunishment>();
    GameObject::Create("LevelModifyManager", root)->AddComponent<Play::LevelModifyManager>();
}

}  // namespace KelvoGame::Bubble
