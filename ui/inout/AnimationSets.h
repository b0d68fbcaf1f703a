#pragma once
#include <array>
#include <cstddef>

#include "engine/tween/Tweener.h"
#include "ui/inout/UIAnimationType.h"

namespace KelvoGame::UI::InOut {

// Gives every set its type by its index, and every entry its kind and owning set.
template <typename Set, std::size_t N>
void WireAnimationSets(std::array<Set, N>& sets) {
    for (std::size_t type = 0; type < N; ++type) {
        Set& set = sets[type];
        set.m_type = static_cast<decltype(set.m_type)>(type);
        for (std::size_t kind = 0; kind < set.m_animations.size(); ++kind) {
            set.m_animations[kind].m_baseAnimType = static_cast<UIBaseAnimationType>(kind);
            set.m_animations[kind].m_animSet = &set;
        }
    }
}

template <typename Set>
bool AnyEnabled(const Set& set) {
    for (const auto& entry : set.m_animations)
        if (entry.enabled) return true;
    return false;
}

// Whether an entry of the set has a tween recorded in its field `running`.
template <typename Set, typename Entry>
bool AnyRunning(const Set& set, engine::Tweener Entry::*running) {
    for (const Entry& entry : set.m_animations)
        if (entry.*running) return true;
    return false;
}

}  // namespace KelvoGame::UI::InOut
