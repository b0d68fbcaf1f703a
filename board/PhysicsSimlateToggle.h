#pragma once
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// Keeps its object's body simulated, or not, as the scene says.
class PhysicsSimlateToggle : public engine::Behaviour {
public:
    bool simulate = false;  // set by the play scene
    engine::Ref<engine::Rigidbody2D> physicsBody;

private:
    void Start() override;
    void Update() override;
};

}  // namespace KelvoGame::Bubble
