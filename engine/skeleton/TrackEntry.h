#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonAnimationState;

// One animation set or queued on a track of an animation state. Its notices carry the state and the
// track, and the completion notice the number of cycles done so far:
// - start, at the first update in which it is current;
// - complete, when a once entry reaches its end, and at the end of every cycle of a looping one;
// - end, when it stops being current: replaced, cleared, or followed by the entry queued after it;
// - event, when its time passes one of the animation's event keys, once a cycle, before the
//   completion of that cycle.
// A replaced or cleared entry never completes afterwards. An entry is owned by its state: it lives
// while it is current or queued and until the next update after it ended, so keep none longer.
class TrackEntry {
public:
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    Event<SkeletonAnimationState&, int> start;
    Event<SkeletonAnimationState&, int, int> complete;  // (state, track, loopCount)
    Event<SkeletonAnimationState&, int> end;
    Event<SkeletonAnimationState&, int, const SkeletonData::EventKey&> event;

    float timeScale = 1.0f;  // times the state's

    const SkeletonData::Animation& animation() const { return *m_animation; }
    const std::string& animationName() const { return m_animation->name; }
    int trackIndex() const { return m_trackIndex; }
    bool loop() const { return m_loop; }
    // Seconds since it started, scaled; a once entry keeps counting past its end.
    float trackTime() const { return m_trackTime; }
    // How many times it has completed.
    int loopCount() const { return m_loopCount; }
    // A once entry that reached its end holds its last pose (at rest) until something replaces it.
    bool IsComplete() const { return m_loopCount > 0; }
    // 0..1 through the current cycle; 1 for a once entry at its end.
    float normalizedTime() const;
    // The entry queued to follow this one, or null.
    TrackEntry* next() const { return m_next.get(); }

private:
    friend class SkeletonAnimationState;

    // `animation` null: one the skeleton lacks, named `missingName`, lasting no time.
    TrackEntry(const SkeletonData::Animation* animation, std::string_view missingName, int trackIndex,
               bool loop, float delay);
    // Seconds into the current cycle: where its bones are posed.
    float cycleTime() const;

    SkeletonData::Animation m_missing;           // stands in for an animation the skeleton lacks
    const SkeletonData::Animation* m_animation;  // the data's own (the state keeps the data alive)
    int m_trackIndex = 0;
    bool m_loop = false;
    // Current and not yet started: seconds it still waits. Queued: the track time of the entry before
    // it at which it takes over.
    float m_delay = 0.0f;
    float m_trackTime = 0.0f;
    float m_eventTime = 0.0f;  // seconds into the cycle before which its events were raised
    int m_loopCount = 0;
    bool m_started = false;
    std::unique_ptr<TrackEntry> m_next;
};

}  // namespace engine
