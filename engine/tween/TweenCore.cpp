/*
 * Turns one clock value, delay included, into a loop number, an eased fraction and the callbacks
 * due. Advance and Complete feed SetTime, which runs Startup once, passes the result to Apply,
 * then handles completion and auto-kill. Rewind and Restart go through Reset instead, which shows
 * the start values without callbacks. Kill, Complete and Reset raise m_revision, so a SetTime pass
 * whose callback called them stops as soon as that callback returns.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

// Frame times are floats: without slack, 30 frames of 1/60 s could fall a hair short of 0.5 s.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void TweenCore::SetDelay(float seconds) {
    m_delay = std::max(0.0, static_cast<double>(seconds));
}

void TweenCore::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 (endless) and 0 becomes 1, so finite totals are never
    // multiplied by zero loops.
    m_loops = loops < 0 ? -1 : std::max(loops, 1);
    m_loopType = type;
}

void TweenCore::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    m_ease = ease;
    m_overshootOrAmplitude = overshootOrAmplitude;
    m_period = period;
}

void TweenCore::From(bool) {
    Log::Warning("Tween From: only a value tween can run from its end value");
}

void TweenCore::Play() {
    if (m_active && !m_parent) m_playing = true;
}

void TweenCore::Pause() {
    if (m_active && !m_parent) m_playing = false;
}

void TweenCore::Kill(bool complete) {
    if (!m_active) return;
    if (m_parent) {
        Log::Warning("Tween Kill: a tween inside a sequence goes with its sequence");
        return;
    }
    if (complete) {
        Complete(true);
        // Without this return OnKill would run twice. An endless or already complete tween passes
        // through Complete unchanged and is killed below.
        if (!m_active) return;  // the completion killed it already
    }
    // Cleared before OnKill runs, so a Kill from inside that callback returns at the top.
    m_active = false;
    ++m_revision;
    KillNested();
    if (m_onKill) m_onKill();
}

void TweenCore::KillQuietly() {
    m_active = false;
    ++m_revision;
    KillNested();
}

void TweenCore::Complete(bool withCallbacks) {
    // An endless tween has no end to jump to.
    if (!m_active || m_parent || m_complete || endless()) return;
    ++m_revision;
    // SetTime cuts infinity down to the full duration, which is finite here because endless tweens
    // have returned.
    SetTime(std::numeric_limits<double>::infinity(), withCallbacks);
}

void TweenCore::Rewind() {
    if (!m_active || m_parent) return;
    m_playing = false;
    Reset();
}

void TweenCore::Restart(bool includeDelay) {
    if (!m_active || m_parent) return;
    Reset();
    // Skips the delay on the clock. m_started stays set, so neither Startup nor OnStart runs
    // again.
    if (!includeDelay) m_time = m_delay;
    m_playing = true;
}

void TweenCore::Reset() {
    ++m_revision;
    m_time = 0.0;
    m_complete = false;
    // Before Startup no start values have been read, so there is nothing to show.
    if (m_started) ShowStart();
}

bool TweenCore::IsActive() const {
    return m_active && (!m_parent || m_parent->IsActive());
}

float TweenCore::ElapsedPercentage(bool includeLoops) const {
    if (m_complete) return 1.0f;
    if (m_duration <= 0.0) return 0.0f;
    const double position = std::max(0.0, m_time - m_delay);
    // With delay 1, duration 2 and 3 loops, time 6 gives position 5: 5/6 over all loops, 0.5 of
    // the current one.
    if (includeLoops && !endless())
        return static_cast<float>(std::min(position / (m_duration * m_loops), 1.0));
    return static_cast<float>(std::fmod(position, m_duration) / m_duration);
}

float TweenCore::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(m_duration);
    return endless() ? std::numeric_limits<float>::infinity() : static_cast<float>(m_duration * m_loops);
}

double TweenCore::FullDuration() const {
    // A tween without duration cannot loop: it completes once its delay has passed.
    if (m_duration <= 0.0) return m_delay;
    return endless() ? std::numeric_limits<double>::infinity() : m_delay + m_duration * m_loops;
}

float TweenCore::EaseFor(int loop, float fraction) const {
    // Odd Yoyo loops run the ease in reverse: fraction 0.25 of loop 1 is eased at 0.75.
    const bool backwards = m_loopType == LoopType::Yoyo && loop % 2 == 1;
    return EvaluateEase(m_ease, backwards ? 1.0f - fraction : fraction, m_overshootOrAmplitude, m_period);
}

void TweenCore::SetTime(double time, bool callbacks) {
    if (!m_active) return;
    if (!m_target.alive()) {
        KillQuietly();
        return;
    }
    const unsigned revision = m_revision;
    const auto interrupted = [&] { return !m_active || m_revision != revision; };

    time = std::max(time, 0.0);
    if (time < m_delay) {
        // Only a sequence moves a tween back into its delay: it shows its start values again.
        const bool wasRunning = m_started && m_time >= m_delay;
        m_time = time;
        m_complete = false;
        if (wasRunning) ShowStart();
        return;
    }
    if (!m_started) {
        m_started = true;
        Startup();
        if (callbacks && m_onStart) {
            m_onStart();
            if (interrupted()) return;
        }
    }

    // Read after Startup, which may have set a speed-based duration.
    const double full = FullDuration();
    if (time >= full - kTimeTolerance) time = full;
    m_time = time;
    const bool wasComplete = m_complete;
    m_complete = time >= full;

    // Used as they stand when the duration is zero: the last loop, at its end.
    int loop = endless() ? 0 : m_loops - 1;
    float fraction = 1.0f;
    if (m_duration > 0.0) {
        const double position = (time - m_delay) / m_duration;
        // With delay 0.5, duration 2 and 3 loops, time 3.5 is loop 1 at fraction 0.5. Time 6.5
        // gives loop 3, pulled back below to loop 2 at fraction 1, so the end value shows rather
        // than the start of a fourth loop.
        loop = static_cast<int>(std::floor(position));
        fraction = static_cast<float>(position - loop);
        if (!endless() && loop >= m_loops) {
            loop = m_loops - 1;
            fraction = 1.0f;
        }
    }
    Apply(loop, EaseFor(loop, fraction), callbacks);
    if (interrupted()) return;

    if (callbacks && m_onUpdate) {
        m_onUpdate();
        if (interrupted()) return;
    }
    // Only the step into completion counts, so showing a finished tween again does not repeat
    // OnComplete.
    if (m_complete && !wasComplete) {
        if (callbacks && m_onComplete) {
            m_onComplete();
            if (interrupted()) return;
        }
        if (m_autoKill && !m_parent) Kill(false);
    }
}

void TweenCore::Release() {
    // A callback may have captured a handle to this very tween; dropping it breaks that ownership
    // cycle.
    m_onStart = nullptr;
    m_onUpdate = nullptr;
    m_onComplete = nullptr;
    m_onKill = nullptr;
    m_target = {};
}

}  // namespace engine
