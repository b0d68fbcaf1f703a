#include "engine/skeleton/SkeletonAnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

// Frame times add up in floats: 30 frames of 1/60 s fall a hair short of 0.5 s, and without slack
// a half-second animation would complete a frame late.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data)
    : m_data(std::move(data)) {}

SkeletonAnimationState::~SkeletonAnimationState() = default;

void SkeletonAnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    m_data = std::move(data);
}

TrackEntry* SkeletonAnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    if (!ReserveTrack(trackIndex)) return nullptr;
    std::unique_ptr<TrackEntry> entry = MakeEntry(trackIndex, animationName, loop, 0.0f);
    TrackEntry* added = entry.get();
    EndCurrent(trackIndex, std::move(entry));
    return added;
}

TrackEntry* SkeletonAnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                                 float delay) {
    if (!ReserveTrack(trackIndex)) return nullptr;
    TrackEntry* last = m_tracks[trackIndex].get();
    if (!last) {
        m_tracks[trackIndex] = MakeEntry(trackIndex, animationName, loop, std::max(delay, 0.0f));
        return m_tracks[trackIndex].get();
    }
    while (last->m_next)
        last = last->m_next.get();
    if (delay <= 0.0f) {
        const float duration = last->m_animation.duration;
        if (duration <= 0.0f) {
            delay += last->m_trackTime;
        } else if (last->m_loop) {
            delay += duration * static_cast<float>(last->m_loopCount + 1);
        } else {
            delay += std::max(duration, last->m_trackTime);
        }
    }
    last->m_next = MakeEntry(trackIndex, animationName, loop, std::max(delay, 0.0f));
    return last->m_next.get();
}

TrackEntry* SkeletonAnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(m_tracks.size())) return nullptr;
    return m_tracks[trackIndex].get();
}

void SkeletonAnimationState::ClearTrack(int trackIndex) {
    if (GetCurrent(trackIndex)) EndCurrent(trackIndex, nullptr);
}

void SkeletonAnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i)
        ClearTrack(i);
}

void SkeletonAnimationState::Update(float deltaTime) {
    m_ended.clear();
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i)
        UpdateTrack(i, deltaTime * timeScale);
}

SkeletonPose SkeletonAnimationState::Pose() const {
    SkeletonPose pose;
    bool first = true;
    for (const auto& entry : m_tracks) {
        if (!entry) continue;
        const SkeletonPose layer = SkeletonPose::Sample(entry->m_animation, entry->normalizedTime());
        if (first) {
            pose = layer;
            first = false;
        } else {
            pose.Add(layer);
        }
    }
    return pose;
}

std::unique_ptr<TrackEntry> SkeletonAnimationState::MakeEntry(int trackIndex, std::string_view animationName,
                                                              bool loop, float delay) const {
    const SkeletonData::Animation* found = m_data ? m_data->FindAnimation(animationName) : nullptr;
    SkeletonData::Animation animation = found ? *found : SkeletonData::Animation{std::string(animationName)};
    if (!found) {
        Log::Error(
            "SkeletonAnimationState: ",
            m_data ? "the skeleton \"" + m_data->name() + "\" has no animation \"" : "no skeleton to play \"",
            animationName, "\"");
    }
    return std::unique_ptr<TrackEntry>(new TrackEntry(std::move(animation), trackIndex, loop, delay));
}

bool SkeletonAnimationState::ReserveTrack(int trackIndex) {
    if (trackIndex < 0) {
        Log::Error("SkeletonAnimationState: no track ", trackIndex);
        return false;
    }
    if (trackIndex >= static_cast<int>(m_tracks.size())) m_tracks.resize(trackIndex + 1);
    return true;
}

void SkeletonAnimationState::UpdateTrack(int trackIndex, float deltaTime) {
    TrackEntry* entry = GetCurrent(trackIndex);
    if (!entry) return;
    // Seconds of the state's time, turned into an entry's own by its time scale.
    float delta = deltaTime;
    if (!entry->m_started && entry->m_delay > 0.0f) {
        entry->m_delay -= delta * entry->timeScale;
        if (entry->m_delay > kTimeTolerance) return;
        delta = entry->timeScale > 0.0f ? -entry->m_delay / entry->timeScale : 0.0f;
        entry->m_delay = 0.0f;
    }
    for (;;) {
        if (!entry->m_started) {
            entry->m_started = true;
            entry->start.Raise(*this, trackIndex);
            if (GetCurrent(trackIndex) != entry) return;
        }
        const float time = entry->m_trackTime + delta * entry->timeScale;
        TrackEntry* next = entry->m_next.get();
        if (!next || time + kTimeTolerance < next->m_delay) {
            AdvanceTo(entry, time);
            return;
        }
        // The queued entry takes over within this update; the time past the hand-over is its own.
        const float handOver = std::max(next->m_delay, entry->m_trackTime);
        const float past =
            entry->timeScale > 0.0f ? std::max(time - handOver, 0.0f) / entry->timeScale : 0.0f;
        if (!AdvanceTo(entry, handOver)) return;
        next->m_delay = 0.0f;
        EndCurrent(trackIndex, std::move(entry->m_next));
        if (GetCurrent(trackIndex) != next) return;
        entry = next;
        delta = past;
    }
}

bool SkeletonAnimationState::AdvanceTo(TrackEntry* entry, float time) {
    entry->m_trackTime = time;
    const int track = entry->m_trackIndex;
    const float duration = entry->m_animation.duration;
    int cycles = 0;
    if (duration <= 0.0f) {
        // Lasting no time, it is over at once; a looping one is over at every update.
        cycles = entry->m_loop ? entry->m_loopCount + 1 : 1;
    } else if (entry->m_loop) {
        cycles = static_cast<int>(std::floor((time + kTimeTolerance) / duration));
    } else {
        cycles = time + kTimeTolerance >= duration ? 1 : 0;
    }
    while (entry->m_loopCount < cycles) {
        ++entry->m_loopCount;
        entry->complete.Raise(*this, track, entry->m_loopCount);
        if (GetCurrent(track) != entry) return false;
    }
    return true;
}

void SkeletonAnimationState::EndCurrent(int trackIndex, std::unique_ptr<TrackEntry> replacement) {
    std::unique_ptr<TrackEntry> ended = std::move(m_tracks[trackIndex]);
    m_tracks[trackIndex] = std::move(replacement);
    if (!ended) return;
    TrackEntry* raw = ended.get();
    m_ended.push_back(std::move(ended));
    raw->end.Raise(*this, trackIndex);
}

}  // namespace engine
