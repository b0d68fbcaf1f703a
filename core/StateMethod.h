#pragma once
#include <concepts>
#include <span>
#include <string_view>

#include "engine/runtime/Delegate.h"

namespace KelvoGame::Bubble {

// One state action of a class, under the name the state machine binds it by ("Idle_OnEnter").
template <typename T>
struct StateMethod {
    std::string_view name;
    void (T::*method)();
};

template <typename T>
using StateMethodTable = std::span<const StateMethod<T>>;

// A class whose methods can act for named states lists them once, in a public static
// `StateMethods()`; the methods themselves may be private, since the table is written inside the class.
template <typename T>
concept StateMethodOwner = requires {
    { T::StateMethods() } -> std::convertible_to<StateMethodTable<T>>;
};

// The action that calls the method listed under `methodName` on `target`; empty when none is listed.
template <StateMethodOwner T>
engine::Delegate<void()> BindStateMethod(T* target, std::string_view methodName) {
    for (const StateMethod<T>& entry : StateMethodTable<T>(T::StateMethods())) {
        if (entry.name == methodName) return engine::Delegate<void()>(target, entry.method);
    }
    return {};
}

}  // namespace KelvoGame::Bubble
