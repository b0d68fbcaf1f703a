#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KelvoGame {

// Keeps its object where another one is, every frame; with m_ignoreZ it keeps its own depth.
class SyncPosition : public engine::Behaviour {
public:
    bool m_ignoreZ = false;                            // set in the scene
    engine::Ref<engine::Transform> m_targetTransform;  // set in the scene

private:
    // After the frame's moves, tweens and animations: in Update it would trail a tweened target by a frame.
    void LateUpdate() override;
};

}  // namespace KelvoGame
