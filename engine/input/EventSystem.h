#pragma once
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/RaycastResult.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// The scene's pointer event hub: it raycasts through every raycaster and delivers the pointer
// events (see PointerInputModule). A scene needs one, enabled, for pointer handlers to hear anything;
// the first one enabled is current.
class EventSystem : public Behaviour {
public:
    static EventSystem* current();

    // How far, in pixels, a pressed pointer moves before it begins to drag.
    int pixelDragThreshold() const { return m_pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_pixelDragThreshold = pixels; }

    // Replaces the results with every enabled raycaster's hits at eventData.position, top first: by camera
    // depth (higher first) between raycasters, then their sort and render order priorities, then sorting
    // layer, sorting order and UI depth (higher first), then distance (nearer first), then the order found.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const;
    // Whether the pointer's latest raycast hit something; the mouse by default.
    bool IsPointerOverGameObject(int pointerId = PointerInputModule::kMouseLeftId) const;

    // One raw event; the input system calls it.
    void Process(const InputEvents::Event& event) { m_module.Process(event); }

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_pixelDragThreshold = 10;
    PointerInputModule m_module{*this};
};

}  // namespace engine
