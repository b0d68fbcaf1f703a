#pragma once
#include <climits>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Camera;

// Finds what lies under a pointer for the event system: the UI's canvas raycaster and the 2D
// physics raycaster derive from it. Every enabled raycaster on an active object takes part,
// in creation order; the event system then sorts all their hits together (see EventSystem).
class BaseRaycaster : public Behaviour {
public:
    ~BaseRaycaster() override;

    // Appends the hits under eventData.position, with gameObject, module, distance and sorting filled in.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    // The camera the hits are seen through; null for a screen overlay canvas.
    virtual Camera* eventCamera() const = 0;
    // When the cameras do not decide (one has none, or both have the same depth), the higher sort
    // order priority wins, then the higher render order priority. A canvas raycaster answers with its
    // canvas's orders, so screen overlay canvases come before the camera raycasters, which answer INT_MIN.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }

    // Every raycaster alive, in creation order, enabled or not.
    static const std::vector<BaseRaycaster*>& All();

protected:
    BaseRaycaster();
};

}  // namespace engine
