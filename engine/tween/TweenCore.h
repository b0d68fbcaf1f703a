#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class SequenceCore;

// The running state of one tween or sequence, owned by the tween manager (or by the sequence it is
// nested in) and shared with the handles game code keeps. Game code does not use this class: it goes
// through the handles (Tween, Tweener, Sequence).
//
// A tween's time runs from 0 through its delay, then over its loops. Values and callbacks follow from
// the time alone (SetTime), so updating, completing, rewinding and a parent sequence all drive it alike.
// Callbacks may do anything to any tween, this one included: every control bumps a revision, and a
// pass that sees the revision change after a callback stops, leaving the tween as the callback left it.
class TweenCore {
public:
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings; given before the tween starts, unless said otherwise.
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetEase(Ease ease, float overshootOrAmplitude, float period);
    void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }
    void SetAutoKill(bool autoKill) { m_autoKill = autoKill; }
    void SetId(std::string id) { m_id = std::move(id); }
    void SetTarget(TweenTarget target) { m_target = std::move(target); }
    void SetRelative(bool relative) { m_relative = relative; }
    void SetSpeedBased(bool speedBased) { m_speedBased = speedBased; }
    void SetSnapping(bool snapping) { m_snapping = snapping; }
    // Jumps to the end value given at creation now and tweens back to the current value.
    virtual void From(bool relative);

    void SetOnStart(std::function<void()> f) { m_onStart = std::move(f); }
    void SetOnUpdate(std::function<void()> f) { m_onUpdate = std::move(f); }
    void SetOnComplete(std::function<void()> f) { m_onComplete = std::move(f); }
    void SetOnKill(std::function<void()> f) { m_onKill = std::move(f); }

    // Controls of a root tween; a tween nested in a sequence is driven by it and ignores them.
    void Play();
    void Pause();
    void Kill(bool complete);
    void Complete(bool withCallbacks);
    void Rewind();
    void Restart(bool includeDelay);

    bool IsActive() const;
    bool IsPlaying() const { return IsActive() && m_playing && !m_complete; }
    bool IsComplete() const { return m_complete; }
    float ElapsedPercentage(bool includeLoops) const;
    float Duration(bool includeLoops) const;

    // For the manager and for sequences.
    void Register(int frame) { m_createdFrame = frame; }
    bool RunsThisFrame(int frame) const {
        return m_active && m_playing && !m_parent && !m_complete && frame != m_createdFrame;
    }
    bool ignoresTimeScale() const { return m_ignoreTimeScale; }
    bool isNested() const { return m_parent != nullptr; }
    bool isRemovable() const { return !m_active || m_parent; }
    bool HasId(std::string_view id) const { return !m_id.empty() && m_id == id; }
    // This tween animates the target, or one of its nested tweens does.
    virtual bool Involves(const void* targetId) const { return targetId && m_target.id == targetId; }
    void Advance(double dt) { SetTime(m_time + dt, true); }
    // Drops the callbacks, getters and setters (and what they captured) of a killed tween; only called
    // when none of them is running.
    virtual void Release();
    // At the world's end: inactive at once, without callbacks.
    void KillQuietly();

protected:
    explicit TweenCore(Ease ease) : m_ease(ease) {}

    // Once, when the delay has passed: read start values and work out a speed-based duration.
    virtual void Startup() {}
    // Shows the tween at `eased` (the eased fraction of a loop) in loop `loop`; a sequence passes
    // `callbacks` on to what it runs.
    virtual void Apply(int loop, float eased, bool callbacks) = 0;
    // Shows the start values again after a rewind; no callbacks.
    virtual void ShowStart() { Apply(0, 0.0f, false); }
    virtual void KillNested() {}

    double FullDuration() const;
    bool endless() const { return m_loops < 0; }
    bool started() const { return m_started; }
    LoopType loopType() const { return m_loopType; }
    bool relative() const { return m_relative; }
    bool speedBased() const { return m_speedBased; }
    bool snapping() const { return m_snapping; }
    bool isFrom() const { return m_from; }
    void MarkFrom() { m_from = true; }
    void SetDuration(double seconds) { m_duration = seconds; }
    double duration() const { return m_duration; }

private:
    friend class SequenceCore;

    // Moves the tween to `time` (seconds since it was started, delay included) and shows it there,
    // running callbacks on the way when asked.
    void SetTime(double time, bool callbacks);
    // Back to time 0 with its start values showing, for a rewind or a sequence starting a new loop.
    void Reset();
    float EaseFor(int loop, float fraction) const;

    // Settings.
    double m_delay = 0.0;
    double m_duration = 0.0;
    int m_loops = 1;  // -1: endless
    LoopType m_loopType = LoopType::Restart;
    Ease m_ease;
    float m_overshootOrAmplitude = -1.0f;  // the ease's own default
    float m_period = 0.0f;
    bool m_ignoreTimeScale = false;
    bool m_autoKill = true;
    bool m_relative = false;
    bool m_speedBased = false;
    bool m_snapping = false;
    bool m_from = false;
    std::string m_id;
    TweenTarget m_target;

    std::function<void()> m_onStart;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onComplete;
    std::function<void()> m_onKill;

    // State.
    double m_time = 0.0;
    bool m_active = true;
    bool m_playing = true;
    bool m_started = false;
    bool m_complete = false;
    unsigned m_revision = 0;
    int m_createdFrame = 0;
    SequenceCore* m_parent = nullptr;
};

}  // namespace engine
