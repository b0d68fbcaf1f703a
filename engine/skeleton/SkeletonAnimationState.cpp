/*
 * Plays animations on numbered tracks, each holding a current entry with a queue hanging from its
 * m_next. Update moves the entries' times, raises their listeners and hands over to queued
 * entries; Pose and PoseBones then read those times and blend the tracks. A listener may change
 * any track, so after a raise the code checks that its entry is still current and stops if not.
 * Ended entries wait in m_ended until the next Update, then go to m_spare for reuse.
 */
#include "engine/skeleton/SkeletonAnimationState.h"

#include <algorithm>
#include <cmath>
#include <new>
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
    // Comes before the swap, so the end listeners run while the old data is still set.
    ClearTracks();
    // The ended entries still point into the old data until the next update frees them.
    m_retiredData = std::move(m_data);
    m_data = std::move(data);
}

TrackEntry* SkeletonAnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    if (!ReserveTrack(trackIndex)) return nullptr;
    // Start is raised by the next Update, not here, so the caller has time to add listeners to the
    // returned entry.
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
        // On an empty track the delay is a wait before the start; behind another entry it is the
        // time on that entry's clock at which this one takes over.
        m_tracks[trackIndex] = MakeEntry(trackIndex, animationName, loop, std::max(delay, 0.0f));
        return m_tracks[trackIndex].get();
    }
    while (last->m_next)
        last = last->m_next.get();
    // Zero or less counts from the end of the previous entry's present cycle. Looping with
    // duration 2 and one cycle done, a delay of -0.5 becomes -0.5 + 2 * 2 = 3.5. A finished entry
    // that does not loop counts from its present time, so the hand-over is never set in its past
    // by a zero delay.
    if (delay <= 0.0f) {
        const float duration = last->m_animation->duration;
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
    // The size is read again on each pass because an end listener may add tracks.
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i)
        ClearTrack(i);
}

void SkeletonAnimationState::Update(float deltaTime) {
    // Recycling waits for the next update so that an address is not reused while UpdateTrack still
    // compares it with the current entry; a rebuilt entry there would pass for the old one.
    for (std::unique_ptr<TrackEntry>& ended : m_ended) {
        // With the queue that hung from it.
        for (std::unique_ptr<TrackEntry> entry = std::move(ended); entry;) {
            std::unique_ptr<TrackEntry> next = std::move(entry->m_next);
            m_spare.push_back(std::move(entry));
            entry = std::move(next);
        }
    }
    m_ended.clear();
    m_retiredData.reset();
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i)
        UpdateTrack(i, deltaTime * timeScale);
}

SkeletonPose SkeletonAnimationState::Pose() const {
    SkeletonPose pose;
    bool first = true;
    for (const auto& entry : m_tracks) {
        if (!entry) continue;
        const SkeletonPose layer = SkeletonPose::Sample(*entry->m_animation, entry->normalizedTime());
        // The lowest track in use gives the pose as it is, and higher ones are added to it. An
        // entry still waiting out its delay counts too.
        if (first) {
            pose = layer;
            first = false;
        } else {
            pose.Add(layer);
        }
    }
    return pose;
}

void SkeletonAnimationState::PoseBones(std::span<SkeletonData::BonePlacement> bones) const {
    if (!m_data) return;
    const std::vector<SkeletonData::Bone>& rest = m_data->bones();
    const std::size_t count = std::min(bones.size(), rest.size());
    // Keys are relative to the rest placement: offsets and rotations add up over the tracks,
    // scales multiply. A rest rotation of 10 with keys of 20 and 5 on two tracks gives 35.
    for (std::size_t i = 0; i < count; ++i)
        bones[i] = rest[i].rest;
    for (const auto& entry : m_tracks) {
        if (!entry) continue;
        const float time = entry->cycleTime();
        for (const SkeletonData::BoneTimeline& timeline : entry->m_animation->timelines) {
            if (timeline.bone >= static_cast<int>(count)) continue;
            const SkeletonData::BoneKey key = SampleKeys(timeline.keys, time);
            SkeletonData::BonePlacement& bone = bones[static_cast<std::size_t>(timeline.bone)];
            bone.position = bone.position + key.offset;
            bone.rotation += key.rotation;
            bone.scale *= key.scale;
        }
    }
}

SkeletonData::BoneKey SkeletonAnimationState::SampleKeys(const std::vector<SkeletonData::BoneKey>& keys,
                                                         float time) {
    // Keys must be sorted by time and not empty. Outside their range the nearest key holds.
    // Inside, upper_bound gives a.time <= time < b.time, so the division below is never by zero.
    // Keys at 0 and 0.5 sampled at 0.125 give f = 0.25. Rotation blends as a plain number: halfway
    // from 350 to 10 is 180.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const SkeletonData::BoneKey& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front();
    if (after == keys.end()) return keys.back();
    const SkeletonData::BoneKey& a = *(after - 1);
    const SkeletonData::BoneKey& b = *after;
    const float f = (time - a.time) / (b.time - a.time);
    return {time, a.offset + (b.offset - a.offset) * f, a.rotation + (b.rotation - a.rotation) * f,
            a.scale + (b.scale - a.scale) * f};
}

std::unique_ptr<TrackEntry> SkeletonAnimationState::MakeEntry(int trackIndex, std::string_view animationName,
                                                              bool loop, float delay) {
    // An unknown name is logged but still yields an entry, so the callers return a non-null
    // pointer.
    const SkeletonData::Animation* found = m_data ? m_data->FindAnimation(animationName) : nullptr;
    if (!found) {
        Log::Error(
            "SkeletonAnimationState: ",
            m_data ? "the skeleton \"" + m_data->name() + "\" has no animation \"" : "no skeleton to play \"",
            animationName, "\"");
    }
    if (m_spare.empty())
        return std::unique_ptr<TrackEntry>(new TrackEntry(found, animationName, trackIndex, loop, delay));
    std::unique_ptr<TrackEntry> entry = std::move(m_spare.back());
    m_spare.pop_back();
    // Made anew in place: nothing of its last use (listeners, times, queue) is left.
    entry->~TrackEntry();
    new (entry.get()) TrackEntry(found, animationName, trackIndex, loop, delay);
    return entry;
}

bool SkeletonAnimationState::ReserveTrack(int trackIndex) {
    if (trackIndex < 0) {
        Log::Error("SkeletonAnimationState: no track ", trackIndex);
        return false;
    }
    // Skipped tracks stay null: index 3 on an empty state makes four slots.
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
        // What is left of the update after the wait, back in the state's seconds. A delay of 0.1
        // with delta 0.25 and time scale 2 falls to -0.4, which leaves 0.2.
        delta = entry->timeScale > 0.0f ? -entry->m_delay / entry->timeScale : 0.0f;
        entry->m_delay = 0.0f;
    }
    // Each pass either stays within the entry or hands over to the next, so several short entries
    // can play in one update.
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
        // With track time 0.9, delta 0.3, time scale 2 and a hand-over at 1.0, time is 1.5 and
        // past is 0.5 / 2 = 0.25.
        const float past =
            entry->timeScale > 0.0f ? std::max(time - handOver, 0.0f) / entry->timeScale : 0.0f;
        // The old entry is brought up to the hand-over first, so its last events and completion
        // come before its end and the next one's start.
        if (!AdvanceTo(entry, handOver)) return;
        next->m_delay = 0.0f;
        EndCurrent(trackIndex, std::move(entry->m_next));
        if (GetCurrent(trackIndex) != next) return;
        entry = next;
        delta = past;
    }
}

// Returns false once a listener has taken the track from the entry; the caller must then leave it
// alone.
bool SkeletonAnimationState::AdvanceTo(TrackEntry* entry, float time) {
    const float duration = entry->m_animation->duration;
    entry->m_trackTime = time;
    if (duration <= 0.0f) {
        // Lasting no time, it is over at once; a looping one is over at every update.
        if ((entry->m_loop || entry->m_loopCount == 0) && !RaiseEvents(entry, 0.0f, true)) return false;
        return Complete(entry, entry->m_loop ? entry->m_loopCount + 1 : 1);
    }
    if (!entry->m_loop) {
        const bool ended = time + kTimeTolerance >= duration;
        // Time runs on after the end, but the events do not: the loop count closes them, since
        // m_eventTime is back at zero by then.
        if (entry->m_loopCount == 0 && !RaiseEvents(entry, time, ended)) return false;
        return Complete(entry, ended ? 1 : 0);
    }
    // Cycle by cycle, so that each cycle's events come before its completion.
    const int cycles = static_cast<int>(std::floor((time + kTimeTolerance) / duration));
    while (entry->m_loopCount < cycles) {
        if (!RaiseEvents(entry, duration, true)) return false;
        if (!Complete(entry, entry->m_loopCount + 1)) return false;
    }
    return RaiseEvents(entry, time - duration * static_cast<float>(entry->m_loopCount), false);
}

bool SkeletonAnimationState::RaiseEvents(TrackEntry* entry, float cycleTime, bool cycleEnd) {
    const float from = entry->m_eventTime;
    const float limit = cycleTime + kTimeTolerance;
    // The limit becomes the next call's start, so no key is raised twice within a cycle: times 0.2
    // and 0.4 cover [0, 0.20001) and [0.20001, 0.40001). A cycle's end raises all remaining keys
    // and starts again from zero. The break below relies on events sorted by time.
    entry->m_eventTime = cycleEnd ? 0.0f : std::max(from, limit);
    const int track = entry->m_trackIndex;
    for (const SkeletonData::EventKey& key : entry->m_animation->events) {
        if (key.time < from) continue;
        if (!cycleEnd && key.time >= limit) break;
        entry->event.Raise(*this, track, key);
        if (GetCurrent(track) != entry) return false;
    }
    return true;
}

bool SkeletonAnimationState::Complete(TrackEntry* entry, int cycles) {
    const int track = entry->m_trackIndex;
    while (entry->m_loopCount < cycles) {
        // Counted before the raise, so a listener that queues with zero delay on a looping entry
        // gets the end of the following cycle.
        ++entry->m_loopCount;
        entry->complete.Raise(*this, track, entry->m_loopCount);
        if (GetCurrent(track) != entry) return false;
    }
    return true;
}

void SkeletonAnimationState::EndCurrent(int trackIndex, std::unique_ptr<TrackEntry> replacement) {
    std::unique_ptr<TrackEntry> ended = std::move(m_tracks[trackIndex]);
    // The replacement is in place before end is raised, so listeners already see it as current.
    // The old entry is owned by m_ended by then, and the raw pointer stays good even if a listener
    // makes that list grow.
    m_tracks[trackIndex] = std::move(replacement);
    if (!ended) return;
    TrackEntry* raw = ended.get();
    m_ended.push_back(std::move(ended));
    raw->end.Raise(*this, trackIndex);
}

}  // namespace engine
