#pragma once
#include <vector>

#include "engine/input/BaseRaycaster.h"
#include "engine/scene/Component.h"

namespace engine {

// Sits on a camera's object and finds the 2D colliders under the pointer through that camera:
// the screen point becomes a world point, and the physics (InputSystem::colliderQuery) names the
// colliders there. Only layers in both eventMask and the camera's culling mask count, only while
// the camera is enabled, the point lies in its viewport and the collider is between its clip planes.
class Physics2DRaycaster : public BaseRaycaster {
public:
    int eventMask() const { return m_eventMask; }
    void SetEventMask(int mask) { m_eventMask = mask; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    // The camera on the same object.
    Camera* eventCamera() const override;

private:
    int m_eventMask = -1;
    std::vector<Component*> m_colliders;  // scratch for the physics's answer
};

}  // namespace engine
