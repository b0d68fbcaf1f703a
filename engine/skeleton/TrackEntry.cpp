/*
 * Maps an entry's running track time to a place in its animation's cycle.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// For a missing animation the entry points into itself, which holds because entries cannot be
// copied.
TrackEntry::TrackEntry(const SkeletonData::Animation* animation, std::string_view missingName, int trackIndex,
                       bool loop, float delay)
    : m_missing{animation ? std::string() : std::string(missingName)},
      m_animation(animation ? animation : &m_missing),
      m_trackIndex(trackIndex),
      m_loop(loop),
      m_delay(delay) {}

float TrackEntry::normalizedTime() const {
    const float duration = m_animation->duration;
    // Avoids dividing by zero: a once entry jumps from 0 to 1 when it completes, a looping one
    // stays at 0.
    if (duration <= 0.0f) return m_loop || m_loopCount == 0 ? 0.0f : 1.0f;
    if (!m_loop) return std::clamp(m_trackTime / duration, 0.0f, 1.0f);
    // With a duration of 2, a track time of 5 gives 0.5.
    return std::fmod(std::max(m_trackTime, 0.0f), duration) / duration;
}

float TrackEntry::cycleTime() const {
    return normalizedTime() * m_animation->duration;
}

}  // namespace engine
