#pragma once
#include <memory>

#include "engine/tween/TweenSettings.h"

namespace engine {

// The handle of a single tween (a value, a shortcut, a path, a punch), with the settings only those
// take. Made by Tweens::To and the DO... shortcuts.
class Tweener : public TweenSettings<Tweener> {
public:
    Tweener() = default;
    explicit Tweener(std::shared_ptr<TweenCore> core) : TweenSettings(std::move(core)) {}

    // The value given is a change: end = start + value, read when the tween starts.
    Tweener& SetRelative(bool relative = true) {
        if (m_core) m_core->SetRelative(relative);
        return *this;
    }
    // The duration given is a speed in units per second (degrees for rotations, along the path for
    // paths); the duration follows from the distance when the tween starts, so a tween with nothing
    // to cover completes right after its delay. Not inside sequences.
    Tweener& SetSpeedBased(bool speedBased = true) {
        if (m_core) m_core->SetSpeedBased(speedBased);
        return *this;
    }
    // Swaps the ends: the target jumps to the value given (or current + value when relative) at once
    // and tweens back to where it is now.
    Tweener& From(bool relative = false) {
        if (m_core) m_core->From(relative);
        return *this;
    }
    // Rounds every component of the value written to a whole number.
    Tweener& SetSnapping(bool snapping = true) {
        if (m_core) m_core->SetSnapping(snapping);
        return *this;
    }
};

}  // namespace engine
