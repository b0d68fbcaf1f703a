#include "scenes/play/PlayCollectors.h"

#include <array>

#include "board/EnvColliderManager.h"
#include "board/PlaySceneSettings.h"
#include "board/PoolableTemplateDB.h"
#include "core/CachedComponent.h"
#include "engine/geometry/CatmullRomSpline.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MessageTable.h"
#include "engine/scene/World.h"
#include "goals/BubbleCollector.h"
#include "goals/BucketCollectorManager.h"
#include "goals/BucketDecoration.h"
#include "goals/BucketScoreEntity.h"
#include "goals/CollectEscapeBubble.h"
#include "goals/CollectionEntity.h"
#include "goals/ObsortBubbleCollectorManager.h"
#include "goals/ObsortToBlackhold.h"
#include "goals/SimpleBubbleCollectorManager.h"
#include "scenes/play/PlayScores.h"
#include "scenes/play/PlayTemplates.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kCollectors = "Collectors";
// In the order of the kinds' values.
constexpr std::array<const char*, 3> kKindNames{"Buckets", "PlainCollector", "BlackHole"};

// The plain collector's top edge: the turret's layout stands the shooter 0.625 of the turret's height
// (1.12) above it, which keeps the shooter where the play scene puts it (-4.6). That is also just inside
// the bottom of the design frame (-5.4), so a caught bubble's pop is still seen. Its zone reaches far
// past the side walls (about 3 units either side of the centre), so that a bubble knocked out sideways is
// caught too; it is deep enough that no falling bubble passes it between two physics steps.
constexpr float kCollectorY = -5.3f;
constexpr float kCatchWidth = 40.0f;
constexpr float kCatchDepth = 2.0f;

// The bucket row, in its own units before the layout fits it to the frame's width (about 6.1): five
// buckets of 1.2 side by side, worth more toward the middle, which is harder to reach. The zones start a
// little inside the buckets and reach deep under them; the outer ones reach far out to the sides.
constexpr int kBucketCount = 5;
constexpr float kBucketWidth = 1.2f;
constexpr float kBucketHeight = 0.36f;  // the picture, 120 by 36 pixels
constexpr int kBucketBaseScore = 100;
constexpr std::array<int, kBucketCount> kBucketMultiply{2, 3, 5, 3, 2};
constexpr float kZoneTop = 0.3f;
constexpr float kZoneDepth = 2.3f;
constexpr float kOuterReach = 20.0f;
constexpr float kLabelHeight =
    1.45f;  // the catch labels appear this far over a bucket's foot, over the values
constexpr float kIndicatorHeight = 1.0f;  // the super-mode values
constexpr float kIndicatorTextSize = 0.18f;
constexpr std::uint32_t kIndicatorColor = 0xFF7AD9FF;
constexpr int kBucketSortingOrder = -10;  // under the falling bubbles
constexpr int kFrontSortingOrder = 5;     // over them, so a caught bubble drops behind the rim
constexpr int kIndicatorSortingOrder = 20;
constexpr int kIndicatorTimeout = 3;  // seconds at most

// The black hole sits at the bottom of the view, under the turret; its zone spans the whole width.
// Things are drawn in along one of three curves, from either side or from above.
constexpr Vector3 kHolePosition{0.0f, -5.05f, 0.0f};
constexpr float kHoleZoneTop = 0.15f;  // over the hole's centre
constexpr float kHoleScale = 0.45f;    // the 256-pixel picture, 1.15 units across
constexpr int kHoleSortingOrder = -10;
constexpr float kHoleMinSpeed = 3.0f;  // units per second at the start
constexpr float kHoleMaxSpeed = 5.0f;

// The ground strip under the collectors, standing on the frame's bottom edge.
constexpr float kGroundY = -5.4f;
constexpr int kGroundSortingOrder = -20;

// The escape zone lies under the far ends of the side walls, where it meets nothing but what falls:
// anything else touching it would be reported as a fault.
constexpr float kEscapeTop = -(EnvColliderManager::kWallHalfLength + 1.0f);
constexpr float kEscapeWidth = 100.0f;
constexpr float kEscapeDepth = 4.0f;

constexpr const char* kDiamondTemplate = "CollectionDiamond";
constexpr const char* kDiamondPicture = "Sprites/Characters/diamond";
constexpr float kDiamondArtScale = 0.55f;  // the 128-pixel picture, about a bubble across at 0.8
constexpr int kDiamondSortingOrder = -5;   // under the bubbles that cover it

engine::BoxCollider2D* AddZone(GameObject& object, float width, float depth, float left = 0.0f,
                               float right = 0.0f) {
    auto* zone = object.AddComponent<engine::BoxCollider2D>();
    zone->SetIsTrigger(true);
    zone->SetSize({width + left + right, depth});
    zone->SetOffset({(right - left) / 2.0f, -depth / 2.0f});  // the object marks the zone's top edge
    return zone;
}

engine::SpriteRenderer* AddSprite(const char* name, const char* picture, engine::Transform* parent,
                                  int order) {
    auto* sprite = GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::ImageResources::LoadSprite(picture));
    sprite->sortingOrder = order;
    return sprite;
}

engine::TextMesh* AddIndicatorText(engine::Transform* panel, float x, int score) {
    GameObject* object = GameObject::Create("Value", panel);
    object->transform()->SetLocalPosition({x, kIndicatorHeight, 0.0f});
    auto* text = object->AddComponent<engine::TextMesh>();
    text->characterSize = kIndicatorTextSize;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->SetColor(engine::Color::FromHex(kIndicatorColor));
    text->sortingOrder = kIndicatorSortingOrder;
    text->text = std::to_string(score);
    return text;
}

void BuildBuckets(GameObject& buckets, engine::Transform* templates) {
    engine::Transform* root = GameObject::Create("Root", buckets.transform())->transform();
    GameObject* panel = GameObject::Create("ScoreIndicator", buckets.transform());
    panel->transform()->SetLocalPosition({0.0f, -1.0f, 0.0f});
    const float left = -kBucketWidth * kBucketCount / 2.0f;
    for (int i = 0; i < kBucketCount; ++i) {
        const float x = left + kBucketWidth * (static_cast<float>(i) + 0.5f);
        GameObject* bucket = GameObject::Create("Bucket", root);
        bucket->transform()->SetLocalPosition({x, kZoneTop, 0.0f});
        AddZone(*bucket, kBucketWidth, kZoneDepth, i == 0 ? kOuterReach : 0.0f,
                i == kBucketCount - 1 ? kOuterReach : 0.0f);
        engine::SpriteRenderer* picture =
            AddSprite("bucket", "Sprites/Play/bucket", bucket->transform(), kBucketSortingOrder);
        picture->transform()->SetLocalPosition({0.0f, kBucketHeight / 2.0f - kZoneTop, 0.0f});
        GameObject* point = GameObject::Create("ScorePoint", bucket->transform());
        point->transform()->SetLocalPosition({0.0f, kLabelHeight - kZoneTop, 0.0f});
        auto* zone = bucket->AddComponent<Play::BubbleCollector>();
        zone->_scoreSpawnPoint = point;
        zone->_baseScore = kBucketBaseScore;
        zone->_multiply = kBucketMultiply[i];
        zone->_indicatorScore = AddIndicatorText(panel->transform(), x, zone->m_baseScore() * 2);
    }
    panel->SetActive(false);
    engine::SpriteRenderer* front = AddSprite("Front", "Sprites/Play/bucket_front", root, kFrontSortingOrder);
    front->transform()->SetLocalPosition({0.0f, kBucketHeight - 0.05f, 0.0f});
    auto* manager = buckets.AddComponent<Play::BucketCollectorManager>();
    manager->m_scoreIndicatorGO = panel;
    manager->m_scoreIndicatorMaxTimeout = kIndicatorTimeout;
    manager->m_spriteRendererFront = front;
    manager->m_scoreTemplate = SceneTemplate<Play::BucketScoreEntity>(kBucketScoreTemplate, templates);
}

void BuildPlainCollector(GameObject& collector, engine::Transform* templates) {
    collector.transform()->SetLocalPosition({0.0f, kCollectorY, 0.0f});
    AddZone(collector, kCatchWidth, kCatchDepth);
    collector.AddComponent<Play::SimpleBubbleCollectorManager>()->m_scoreTemplate =
        SceneTemplate<Play::BucketScoreEntity>(kBucketScoreTemplate, templates);
}

void BuildBlackHole(GameObject& hole, engine::Transform* templates) {
    hole.transform()->SetLocalPosition({kHolePosition.x, kHolePosition.y + kHoleZoneTop, kHolePosition.z});
    AddZone(hole, kCatchWidth, kCatchDepth);
    GameObject* centre = GameObject::Create("Hole", hole.transform());
    centre->transform()->SetLocalPosition({0.0f, -kHoleZoneTop, 0.0f});
    engine::SpriteRenderer* picture =
        AddSprite("Picture", "Sprites/Play/black_hole", centre->transform(), kHoleSortingOrder);
    picture->transform()->SetLocalScale({kHoleScale, kHoleScale, 1.0f});
    auto* obsorter = centre->AddComponent<Play::ObsortToBlackhold>();
    obsorter->m_moveSpeedRange = {kHoleMinSpeed, kHoleMaxSpeed};
    obsorter->m_splineList = {
        engine::CatmullRomSpline(
            {{-3.2f, 0.5f, 0.0f}, {-2.0f, 0.35f, 0.0f}, {-0.9f, 0.25f, 0.0f}, {0.0f, 0.0f, 0.0f}}),
        engine::CatmullRomSpline(
            {{3.2f, 0.5f, 0.0f}, {2.0f, 0.35f, 0.0f}, {0.9f, 0.25f, 0.0f}, {0.0f, 0.0f, 0.0f}}),
        engine::CatmullRomSpline(
            {{0.0f, 1.2f, 0.0f}, {0.4f, 0.6f, 0.0f}, {-0.2f, 0.25f, 0.0f}, {0.0f, 0.0f, 0.0f}}),
    };
    auto* manager = hole.AddComponent<Play::ObsortBubbleCollectorManager>();
    manager->m_obsorter = obsorter;
    manager->m_scoreTemplate = SceneTemplate<Play::BucketScoreEntity>(kBucketScoreTemplate, templates);
    for (const Vector3 at :
         {Vector3{-0.9f, 0.7f, 0.0f}, Vector3{0.0f, 0.95f, 0.0f}, Vector3{0.9f, 0.7f, 0.0f}}) {
        GameObject* point = GameObject::Create("ScorePoint", centre->transform());
        point->transform()->SetLocalPosition(at);
        manager->m_scoreSpawnPoint.emplace_back(point->transform());
    }
}

void BuildDiamond(GameObject& root) {
    engine::Transform* art = GameObject::Create("Art", root.transform())->transform();
    art->SetLocalScale({kDiamondArtScale, kDiamondArtScale, 1.0f});
    AddSprite("Sprite", kDiamondPicture, art, kDiamondSortingOrder);
    root.AddComponent<Play::CollectionEntity>();
}

// Wakes the level's collector once the level is known, before the play screen is laid out.
class PlayCollectorChoice : public engine::Behaviour {
public:
    void OnGameSetup() {
        const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
        if (!settings || !settings->levelDefinition) return;
        WakePlayCollector(transform()->parent(), Play::ChooseBubbleCollector(*settings->levelDefinition));
    }

    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table{{{"OnGameSetup", &PlayCollectorChoice::OnGameSetup}}};
        return &table;
    }
};

}  // namespace

void WakePlayCollector(engine::Transform* root, Play::BubbleCollectorKind kind) {
    engine::Transform* collectors = root ? root->Find(kCollectors) : nullptr;
    engine::Transform* chosen = collectors ? collectors->Find(kKindNames[static_cast<int>(kind)]) : nullptr;
    if (chosen) chosen->gameObject()->SetActive(true);
}

void BuildPlayCollectors(engine::Transform* root) {
    engine::World::Current().templates().Register(kDiamondTemplate, BuildDiamond);
    engine::Transform* templates = GameObject::Create("CollectorTemplates", root)->transform();
    if (auto* db = root->GetComponentInChildren<PoolableTemplateDB>(true))
        db->_poolableList[static_cast<int>(TemplateName::CollectionDiamond)] =
            SceneTemplate<Play::CollectionEntity>(kDiamondTemplate, templates);

    GameObject* collectors = GameObject::Create(kCollectors, root);
    collectors->AddComponent<PlayCollectorChoice>();
    using Build = void (*)(GameObject&, engine::Transform*);
    constexpr std::array<Build, 3> builders{BuildBuckets, BuildPlainCollector, BuildBlackHole};
    for (size_t i = 0; i < builders.size(); ++i) {
        GameObject* collector = GameObject::Create(kKindNames[i], collectors->transform());
        collector->SetActive(false);
        builders[i](*collector, templates);
    }

    GameObject* ground = GameObject::Create("Ground", collectors->transform());
    ground->transform()->SetLocalPosition({0.0f, kGroundY, 0.0f});
    GameObject* groundPicture = GameObject::Create("Picture", ground->transform());
    groundPicture->AddComponent<engine::SpriteRenderer>()->SetSprite(
        engine::ImageResources::LoadSprite("Sprites/Play/ground"));
    groundPicture->GetComponent<engine::SpriteRenderer>()->sortingOrder = kGroundSortingOrder;
    groundPicture->AddComponent<Play::BucketDecoration>();

    GameObject* escape = GameObject::Create("CollectEscape", root);
    escape->transform()->SetLocalPosition({0.0f, kEscapeTop, 0.0f});
    AddZone(*escape, kEscapeWidth, kEscapeDepth);
    escape->AddComponent<Play::CollectEscapeBubble>();
}

}  // namespace KelvoGame::Bubble
