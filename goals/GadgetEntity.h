#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Collision2D;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

class DropAreaManager;

// Something a drop-area manager places under the board: a bumper gadget or a rescued kitten. Points are
// in the manager's local space. The manager takes it from its pool, calls InitGadget, then GadgetEnter;
// GadgetExit sends it away, and it gives itself back to the pool once it has gone.
class GadgetEntity : public engine::Behaviour {
public:
    engine::Event<GadgetEntity*> m_onCollision;  // a body hit it while it could be hit

    engine::Vector3 m_spawnLocalPosition;  // its resting point; set by GadgetEnter
    int m_level = 0;                       // strength; 1 once initialised

    virtual void InitGadget() { m_level = 1; }
    // Leaves towards `exitLocalPosition`; a speed of 0 means at once.
    virtual void GadgetExit(engine::Vector2 exitLocalPosition, float speed) = 0;
    virtual void GadgetEnter(engine::Vector2 fromLocalPosition, engine::Vector3 spawnLocalPoint) = 0;
    virtual void LevelUp() {}

protected:
    // A falling bubble that has come almost to rest on the entity is kicked up, straight or to the left,
    // so that none stays lying on it.
    static void TryPushObject(const engine::Collision2D& collision);
    // Back into the pool of the scene's manager; without one it only goes out of sight.
    void PutIntoPoolOf(DropAreaManager* manager);
};

}  // namespace KelvoGame::Bubble::Play
