#pragma once
#include <memory>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

// A handle to a tween or a sequence, shared with the tween manager: copy it freely, keep it in a
// field. Every call is safe on any handle: on an empty one, on one whose tween has been killed
// (which then does nothing but answer), and from inside the tween's own callbacks.
//
// A tween reads as false once it has been killed: by Kill, by DOKill on its target, by the death of
// its target, or by its own completion (auto-kill, unless SetAutoKill(false)). IsComplete still tells
// whether it ran to its end. Reset a field with `m_tween = {}`.
class Tween {
public:
    Tween() = default;

    explicit operator bool() const { return IsActive(); }
    bool IsActive() const { return m_core && m_core->IsActive(); }
    // Running: not paused, not complete, not killed (a tween waiting out its delay is playing).
    bool IsPlaying() const { return m_core && m_core->IsPlaying(); }
    bool IsComplete() const { return m_core && m_core->IsComplete(); }
    // The share of its time that has run, delay left out: of all loops, or of the current loop.
    // An endless tween answers for the current loop either way.
    float ElapsedPercentage(bool includeLoops = true) const {
        return m_core ? m_core->ElapsedPercentage(includeLoops) : 0.0f;
    }
    // Seconds, delay left out; infinite for endless loops. A speed-based tween knows it once started.
    float Duration(bool includeLoops = true) const { return m_core ? m_core->Duration(includeLoops) : 0.0f; }

    // The controls below act on a tween of its own; a tween inside a sequence follows the sequence.
    void Play() const {
        if (m_core) m_core->Play();
    }
    void Pause() const {
        if (m_core) m_core->Pause();
    }
    // With `complete`, the tween first jumps to its end and runs its completion.
    void Kill(bool complete = false) const {
        if (m_core) m_core->Kill(complete);
    }
    // Jumps to the end (of the last loop) and completes, which also kills it unless auto-kill is off.
    // Does nothing to an endless tween.
    void Complete(bool withCallbacks = true) const {
        if (m_core) m_core->Complete(withCallbacks);
    }
    // Back to the start values, paused; no callbacks.
    void Rewind() const {
        if (m_core) m_core->Rewind();
    }
    void Restart(bool includeDelay = true) const {
        if (m_core) m_core->Restart(includeDelay);
    }

protected:
    explicit Tween(std::shared_ptr<TweenCore> core) : m_core(std::move(core)) {}

    std::shared_ptr<TweenCore> m_core;

private:
    friend class Sequence;
};

}  // namespace engine
