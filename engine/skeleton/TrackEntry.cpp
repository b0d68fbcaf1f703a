#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

TrackEntry::TrackEntry(SkeletonData::Animation animation, int trackIndex, bool loop, float delay)
    : m_animation(std::move(animation)), m_trackIndex(trackIndex), m_loop(loop), m_delay(delay) {}

float TrackEntry::normalizedTime() const {
    const float duration = m_animation.duration;
    if (duration <= 0.0f) return m_loop || m_loopCount == 0 ? 0.0f : 1.0f;
    if (!m_loop) return std::clamp(m_trackTime / duration, 0.0f, 1.0f);
    return std::fmod(std::max(m_trackTime, 0.0f), duration) / duration;
}

}  // namespace engine
