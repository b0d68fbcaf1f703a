#pragma once
#include <type_traits>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Whether `component` is a T.
template <typename T>
bool IsA(const Component& component) {
    return ComponentType::Cast<T>(&component) != nullptr;
}

// Whether the component takes part: a behaviour only while enabled on an active object.
inline bool TakesPart(const Component& component) {
    return !IsA<Behaviour>(component) || static_cast<const Behaviour&>(component).isActiveAndEnabled();
}

// Visits the components of `object` that are a T (only those that take part, when asked), in
// component order; a visit that returns a bool stops the walk with false. The transform, first on
// every object and never one of the UI's kinds, is passed over.
template <typename T, bool kTakingPartOnly, typename Visit>
void VisitComponents(const GameObject& object, Visit visit) {
    for (std::size_t i = 1; i < object.componentCount(); ++i) {
        Component* candidate = object.GetComponentAt(i);
        if (!IsA<T>(*candidate) || (kTakingPartOnly && !TakesPart(*candidate))) continue;
        auto* component = ComponentType::Cast<T>(candidate);
        if constexpr (std::is_void_v<decltype(visit(*component))>) {
            visit(*component);
        } else if (!visit(*component)) {
            return;
        }
    }
}
template <typename T, typename Visit>
void ForEachComponent(const GameObject& object, Visit visit) {
    VisitComponents<T, false>(object, visit);
}
template <typename T, typename Visit>
void ForEachActiveComponent(const GameObject& object, Visit visit) {
    VisitComponents<T, true>(object, visit);
}

// Whether `object` has a T that takes part.
template <typename T>
bool HasActiveComponent(const GameObject& object) {
    for (std::size_t i = 1; i < object.componentCount(); ++i)
        if (IsA<T>(*object.GetComponentAt(i)) && TakesPart(*object.GetComponentAt(i))) return true;
    return false;
}

}  // namespace engine
