/*
 * Decides which components may receive an event and finds the next object up for the search
 * through parents, giving null at the root.
 */
#include "engine/input/ExecuteEvents.h"

#include "engine/scene/Behaviour.h"

namespace engine {

bool ExecuteEvents::Receives(const Component& component) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
        return behaviour->isActiveAndEnabled();
    return component.gameObject()->activeInHierarchy();
}

GameObject* ExecuteEvents::ParentOf(const GameObject& go) {
    Transform* parent = go.transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace engine
