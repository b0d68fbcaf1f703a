#pragma once
#include <utility>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// Delivers one pointer event to handler components. Name the event by its handler method:
//   ExecuteEvents::ExecuteHierarchy(hit, eventData, &IPointerDownHandler::OnPointerDown);
// Only enabled behaviours on active objects (and other components on active objects) receive it.
class ExecuteEvents {
public:
    template <typename Handler>
    using Method = void (Handler::*)(const PointerEventData&);

    // Calls `method` on every receiving handler on `target`, in component order; true when there was one.
    template <typename Handler>
    static bool Execute(GameObject* target, const PointerEventData& eventData, Method<Handler> method) {
        if (!target) return false;
        // Gathered first and checked again before each call: a handler may disable or destroy another.
        std::vector<std::pair<Ref<Component>, Handler*>> handlers;
        for (std::size_t i = 0; i < target->componentCount(); ++i) {
            Component* component = target->GetComponentAt(i);
            if (auto* handler = ComponentType::Cast<Handler>(component); handler && Receives(*component))
                handlers.emplace_back(component, handler);
        }
        for (auto& [component, handler] : handlers)
            if (component && Receives(*component)) (handler->*method)(eventData);
        return !handlers.empty();
    }

    // The first object from `root` up through its parents with a receiving handler, or null.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go; go = ParentOf(*go))
            if (CanHandleEvent<Handler>(go)) return go;
        return nullptr;
    }

    // Executes on GetEventHandler(root) and returns that object, or null when none handles the event.
    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, const PointerEventData& eventData,
                                        Method<Handler> method) {
        GameObject* handler = GetEventHandler<Handler>(root);
        Execute(handler, eventData, method);
        return handler;
    }

    template <typename Handler>
    static bool CanHandleEvent(GameObject* go) {
        if (!go) return false;
        for (std::size_t i = 0; i < go->componentCount(); ++i) {
            Component* component = go->GetComponentAt(i);
            if (ComponentType::Cast<Handler>(component) && Receives(*component)) return true;
        }
        return false;
    }

private:
    static bool Receives(const Component& component);
    static GameObject* ParentOf(const GameObject& go);
};

}  // namespace engine
