#pragma once
#include <algorithm>
#include <array>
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
        // An object rarely has more than a few handlers of one kind: they are kept on the stack, so
        // the events of a drag allocate nothing; more go to the heap.
        using Found = std::pair<Ref<Component>, Handler*>;
        constexpr std::size_t kOnStack = 8;
        std::array<Found, kOnStack> first;
        std::vector<Found> rest;
        std::size_t count = 0;
        for (std::size_t i = 0; i < target->componentCount(); ++i) {
            Component* component = target->GetComponentAt(i);
            auto* handler = ComponentType::Cast<Handler>(component);
            if (!handler || !Receives(*component)) continue;
            if (count < kOnStack)
                first[count] = {Ref<Component>(component), handler};
            else
                rest.emplace_back(component, handler);
            ++count;
        }
        const auto call = [&](Found& found) {
            if (found.first && Receives(*found.first)) (found.second->*method)(eventData);
        };
        for (std::size_t i = 0; i < std::min(count, kOnStack); ++i)
            call(first[i]);
        for (Found& found : rest)
            call(found);
        return count > 0;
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
