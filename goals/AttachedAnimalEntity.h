#pragma once
#include "core/RecyclableObject.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "goals/ICollectable.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

class BaseGameTarget;

// An animal freed from the bubble that carried it, on its way to the goal: it drops under physics into
// the collectors, or flies along a curve to the goal icon. Either way the goal holds it as under way from
// the start and counts it once when it arrives.
class AttachedAnimalEntity : public RecyclableObject, public ICollectable {
public:
    float m_flySpeed = 0.01f;   // units per second along the curve; the template gives the real speed
    float m_flyOffsetX = 0.8f;  // the curve's middle point lies this far toward the screen's centre
    float m_flyOffsetY = 1.0f;  // and this far below the start
    engine::Ref<engine::Transform> m_rootTr;  // the picture's root, scaled by the rescuer to the bubble size
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;

    // Falls from where it stands; a collector under the board catches it.
    void DropToBucket();
    // A collector caught it: it arrives.
    bool OnCollected() override;
    // Sets off on the curve to the goal icon; all of it happens in the first step.
    engine::Routine DoFlyAnimation();
    void GotoTargetAndCollect();

    void OnSpawn() override;
    void OnDespawn() override;

private:
    void Awake() override;
    // Under way from here until Arrive; a second start or end of one spawn changes nothing.
    bool SetOff();
    // False when it was not under way (caught twice, or caught while it flies).
    bool Arrive();
    void OnGotoTargetComplete();
    void StopMoving();
    static BaseGameTarget* Goal();

    engine::Ref<engine::Rigidbody2D> m_rigidBody;
    bool m_isUnderWay = false;
    int m_freedInGame = 0;  // the goal's game start count when it set off
    // The picture as the template has it; a flight changes it, a new spawn gets it back.
    int m_spriteLayer = 0;
    int m_spriteSortingOrder = 0;
    engine::Vector3 m_spriteScale = engine::Vector3::one();
};

}  // namespace KelvoGame::Bubble::Play
