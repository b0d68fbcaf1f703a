#pragma once
#include <functional>
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/WorldSystem.h"

namespace engine {

class Component;

// At the input phase of each frame, turns the queued raw input into Input state and hands it,
// event by event, to the current EventSystem for pointer events. Without an enabled EventSystem
// only the Input state changes.
class InputSystem : public WorldSystem {
public:
    // Appends every collider that contains the world point, is enabled, and whose object is on a
    // layer in the mask (bit n for layer n). The 2D physics answers it for Physics2DRaycaster.
    using ColliderQuery =
        std::function<void(Vector2 point, int layerMask, std::vector<Component*>& colliders)>;

    InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;
    ~InputSystem() override;

    // Where the backend and the test drivers queue what arrives.
    InputEvents& events() { return m_events; }

    void SetColliderQuery(ColliderQuery query) { m_colliderQuery = std::move(query); }
    const ColliderQuery& colliderQuery() const { return m_colliderQuery; }

    void OnInput() override;

private:
    InputEvents m_events;
    std::vector<InputEvents::Event> m_frame;  // this frame's events, kept for its capacity
    ColliderQuery m_colliderQuery;
};

}  // namespace engine
