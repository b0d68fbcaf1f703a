#pragma once
#include <type_traits>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

// What a tween animates: the identity tweens are found and killed by, and, when the target is a scene
// object, the link that tells a tween its target is gone.
struct TweenTarget {
    const void* id = nullptr;
    Ref<Object> life;
    bool hasLife = false;

    // The most derived address, so a target killed through any of its bases is the same target.
    template <typename T>
    static const void* IdOf(T* target) {
        if constexpr (std::is_polymorphic_v<T>) {
            return target ? dynamic_cast<const void*>(target) : nullptr;
        } else {
            return target;
        }
    }

    template <typename T>
    static TweenTarget Of(T* target) {
        TweenTarget t;
        if (!target) return t;
        t.id = IdOf(target);
        if constexpr (std::is_base_of_v<Object, T>) {
            t.life = static_cast<Object*>(target);
        } else if constexpr (std::is_polymorphic_v<T>) {
            t.life = dynamic_cast<Object*>(target);
        }
        t.hasLife = t.life.get() != nullptr;
        return t;
    }

    // False once a scene object target has been destroyed; plain targets never die.
    bool alive() const { return !hasLife || life.get() != nullptr; }
};

}  // namespace engine
