#include "scenes/play/PlayCollectors.h"

#include "board/EnvColliderManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "goals/CollectEscapeBubble.h"
#include "goals/SimpleBubbleCollectorManager.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;

// The turret's layout stands the shooter 0.625 of the turret's height (1.12) above the collector's
// top, so a collector with its top here keeps the shooter where the play scene puts it (-4.6). That is
// also just inside the bottom of the design frame (-5.4), so a caught bubble's pop is still seen.
constexpr float kCollectorY = -5.3f;
// The catch zone hangs under that top edge. It reaches far past the side walls (about 3 units either
// side of the centre), so that a bubble knocked out sideways is caught too; it is deep enough that no
// falling bubble passes it between two physics steps.
constexpr float kCatchWidth = 40.0f;
constexpr float kCatchDepth = 2.0f;
// The escape zone lies under the far ends of the side walls, where it meets nothing but what falls:
// anything else touching it would be reported as a fault.
constexpr float kEscapeTop = -(EnvColliderManager::kWallHalfLength + 1.0f);
constexpr float kEscapeWidth = 100.0f;
constexpr float kEscapeDepth = 4.0f;

engine::BoxCollider2D* AddZone(GameObject& object, float width, float depth) {
    auto* zone = object.AddComponent<engine::BoxCollider2D>();
    zone->SetIsTrigger(true);
    zone->SetSize({width, depth});
    zone->SetOffset({0.0f, -depth / 2.0f});  // the object marks the zone's top edge
    return zone;
}

}  // namespace

void BuildPlayCollectors(engine::Transform* root) {
    GameObject* collector = GameObject::Create("BubbleCollector", root);
    collector->transform()->SetLocalPosition({0.0f, kCollectorY, 0.0f});
    AddZone(*collector, kCatchWidth, kCatchDepth);
    collector->AddComponent<Play::SimpleBubbleCollectorManager>();

    GameObject* escape = GameObject::Create("CollectEscape", root);
    escape->transform()->SetLocalPosition({0.0f, kEscapeTop, 0.0f});
    AddZone(*escape, kEscapeWidth, kEscapeDepth);
    escape->AddComponent<Play::CollectEscapeBubble>();
}

}  // namespace KelvoGame::Bubble
