#include "scenes/play/PlayShooter.h"

#include "board/GamePlayScene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "rules/BubbleShooterManager.h"
#include "rules/shooter/BubbleTurret.h"
#include "rules/shooter/DottedShooterIndicatorDrawer.h"
#include "rules/shooter/ShooterIndicator.h"
#include "rules/shooter/TurretBubbleSlot.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;
using engine::Vector3;

// The design frame runs from -5.4 to 5.2 in height and about 6 units across (see GamePlayUIManager).
// The shooter stands low in it, so that the board keeps most of the frame above the turret's top.
constexpr Vector3 kShooterPosition{0.0f, -4.6f, 0.0f};
constexpr float kTurretScale = 0.7f;
// The base picture is 256 x 160 px at 100 px a unit: 1.79 x 1.12 units at this scale, its top at
// -4.19 in the world, which is where the play area begins.
constexpr Vector3 kBasePosition{0.0f, -0.15f, 0.0f};
// The barrel turns about a point 40 px above its bottom; its 224 px picture's centre is 72 px above it.
constexpr Vector3 kBarrelPivot{0.0f, 0.0f, 0.0f};
constexpr Vector3 kBarrelOffset{0.0f, 0.72f * kTurretScale, 0.0f};
// The front bubble waits at the barrel's pivot, where its shots leave from; the next one to its left,
// on the base.
constexpr Vector3 kFrontSlotPosition = kBarrelPivot;
constexpr Vector3 kSecondSlotPosition{-1.35f, -0.35f, 0.0f};
constexpr float kSlotRingScale = 0.45f;  // the 160 px ring around a held bubble

constexpr float kAimCone = 80.0f;        // degrees either side of straight up
constexpr float kDelayShootTime = 0.3f;  // seconds between two shots
constexpr float kSlotDropSpeed = 4.0f;   // units per second of the second bubble moving forward

// The aim line's dots: a dot every 0.2 units flowing at 0.8 units a second, none over the front bubble.
constexpr float kDotGap = 0.2f;
constexpr float kDotSpeed = 0.8f;
constexpr float kFirstDotOffset = 0.45f;
constexpr int kCachedDots = 30;
constexpr float kBounceLength = 0.5f;  // bubble diameters after a bounce without the long line
constexpr int kDotSortingOrder = 5;    // over the board's bubbles
constexpr const char* kDotSprite = "Sprites/Play/aim_dot";

// Under the bubbles (order 0), over the background's side pieces (-50).
constexpr int kSlotRingSortingOrder = -30;
constexpr int kBarrelSortingOrder = -20;
constexpr int kBaseSortingOrder = -10;

constexpr const char* kBaseSprite = "Sprites/Play/turret_base";
constexpr const char* kBarrelSprite = "Sprites/Play/turret_barrel";
constexpr const char* kSlotSprite = "Sprites/Play/ammo_slot";

engine::SpriteRenderer* AddPicture(const char* name, const char* sprite, int sortingOrder, Vector3 at,
                                   float scale, engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::ImageResources::LoadSprite(sprite));
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

Play::TurretBubbleSlot* AddSlot(const char* name, Play::BubbleSlotName order, Vector3 at,
                                engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    auto* slot = object->AddComponent<Play::TurretBubbleSlot>();
    slot->_order = order;
    slot->_dropSpeed = kSlotDropSpeed;
    slot->m_movingRootTr = parent;
    AddPicture("Ring", kSlotSprite, kSlotRingSortingOrder, Vector3::zero(), kSlotRingScale,
               object->transform());
    return slot;
}

Play::BubbleTurret* AddTurret(engine::Transform* parent) {
    GameObject* object = GameObject::Create("Turret", parent);
    auto* turret = object->AddComponent<Play::BubbleTurret>();
    // The base's picture is the turret's bounds; its collider, a child's so that the touch area the
    // turret adds to itself stays apart, is where a tap swaps the loaded bubbles. It takes taps only:
    // solid, it would hold a bubble falling onto it there for ever.
    engine::SpriteRenderer* base =
        AddPicture("Base", kBaseSprite, kBaseSortingOrder, kBasePosition, kTurretScale, object->transform());
    turret->m_turrentSpriteRenderer = base;
    auto* bounds = base->gameObject()->AddComponent<engine::BoxCollider2D>();
    bounds->SetIsTrigger(true);
    if (const auto& picture = base->sprite()) {
        const Vector3 size = picture->bounds().size();
        bounds->SetSize({size.x, size.y});
    }
    turret->_boundsCollider = bounds;
    GameObject* rotater = GameObject::Create("Rotater", object->transform());
    rotater->transform()->SetLocalPosition(kBarrelPivot);
    AddPicture("Barrel", kBarrelSprite, kBarrelSortingOrder, kBarrelOffset, kTurretScale,
               rotater->transform());
    turret->_rotater = rotater->transform();
    return turret;
}

// The aim line, at the world's origin so that its drawer's space is the world's.
Play::ShooterIndicator* AddAimLine(engine::Transform* root, Play::BubbleShooterManager& shooter) {
    GameObject* object = GameObject::Create("ShooterIndicator", root);
    GameObject* dots = GameObject::Create("Dots", object->transform());
    auto* drawer = object->AddComponent<Play::DottedShooterIndicatorDrawer>();
    drawer->dotGap = kDotGap;
    drawer->dotMoveSpeed = kDotSpeed;
    drawer->firstDotOffset = kFirstDotOffset;
    drawer->m_cachedDotSize = kCachedDots;
    drawer->m_dotSortingOrder = kDotSortingOrder;
    drawer->m_dotSprite = engine::ImageResources::LoadSprite(kDotSprite);
    drawer->dotRoot = dots;
    auto* indicator = object->AddComponent<Play::ShooterIndicator>();
    indicator->m_IndicatorLength = kBounceLength;
    indicator->m_bubbleShooterManager = &shooter;
    return indicator;
}

}  // namespace

void BuildPlayShooter(engine::Transform* root, GamePlayScene& scene) {
    GameObject* object = GameObject::Create("Shooter", root);
    object->transform()->SetLocalPosition(kShooterPosition);
    Play::TurretBubbleSlot* front =
        AddSlot("FirstSlot", Play::BubbleSlotName::First, kFrontSlotPosition, object->transform());
    Play::TurretBubbleSlot* second =
        AddSlot("SecondSlot", Play::BubbleSlotName::Second, kSecondSlotPosition, object->transform());
    front->m_targetBubbleSlot = second;
    second->m_targetBubbleSlot = front;

    auto* shooter = object->AddComponent<Play::BubbleShooterManager>();
    shooter->angleClamp = kAimCone;
    shooter->m_delayShootTime = kDelayShootTime;
    Play::BubbleTurret* turret = AddTurret(object->transform());
    turret->m_shooterManager = shooter;
    shooter->_bubbleTurret = turret;
    shooter->m_shooterIndicator = AddAimLine(root, *shooter);
    scene._bubbleShooter = shooter;
}

}  // namespace KelvoGame::Bubble
