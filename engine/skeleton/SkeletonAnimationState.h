#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

// The animations a skeleton plays, on numbered tracks: one current entry per track, and entries
// queued to follow it. Higher tracks lay their motion over the lower ones. Notices are raised inside
// Update, SetAnimation and the clears; a handler may set, queue and clear animations on any track.
class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    SkeletonAnimationState(const SkeletonAnimationState&) = delete;
    SkeletonAnimationState& operator=(const SkeletonAnimationState&) = delete;
    // Frees every entry without notices: whoever listened is going too.
    ~SkeletonAnimationState();

    float timeScale = 1.0f;

    const SkeletonData* data() const { return m_data.get(); }
    // Clears every track first.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // Plays the animation on the track from now: the current entry ends (and never completes), the
    // queued ones are dropped. An animation the skeleton lacks is logged and plays as one that lasts
    // no time, so whoever waits for its completion still hears it. Null only for a negative track.
    TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Queues the animation after the track's last entry. With `delay` > 0 it takes over that many
    // seconds after that entry started; otherwise when that entry ends (a once entry) or at the end of
    // its current cycle (a looping one), `delay` earlier. On an empty track it waits `delay` seconds
    // and plays.
    TrackEntry* AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    // The current entry, or null when the track is empty.
    TrackEntry* GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();

    // Advances every track by `deltaTime` seconds (times timeScale and each entry's).
    void Update(float deltaTime);
    // The motions of the current entries, lowest track first.
    SkeletonPose Pose() const;
    // Each bone's placement in its parent's space now: its rest placement with the keyframes of the
    // current entries laid over it, lowest track first. Fills as many bones as `bones` holds.
    void PoseBones(std::span<SkeletonData::BonePlacement> bones) const;

private:
    // A new entry, in the memory of a spare one when there is one.
    std::unique_ptr<TrackEntry> MakeEntry(int trackIndex, std::string_view animationName, bool loop,
                                          float delay);
    bool ReserveTrack(int trackIndex);
    void UpdateTrack(int trackIndex, float deltaTime);
    static SkeletonData::BoneKey SampleKeys(const std::vector<SkeletonData::BoneKey>& keys, float time);
    // Moves the entry's time to `time`, raising the events it passes and completing it as often as it
    // crosses its end; false when a handler replaced or cleared it.
    bool AdvanceTo(TrackEntry* entry, float time);
    // The events of the current cycle from the last one raised up to `cycleTime` seconds into it, or
    // all that are left at the cycle's end (the next cycle then starts from its first event).
    bool RaiseEvents(TrackEntry* entry, float cycleTime, bool cycleEnd);
    // Raises completions until the entry has done `cycles` of them.
    bool Complete(TrackEntry* entry, int cycles);
    // Takes the track's current entry off (with its queue), keeps it alive until the next update
    // and tells its end listeners.
    void EndCurrent(int trackIndex, std::unique_ptr<TrackEntry> replacement);

    std::shared_ptr<const SkeletonData> m_data;
    std::shared_ptr<const SkeletonData> m_retiredData;  // what the ended entries of this frame point into
    std::vector<std::unique_ptr<TrackEntry>> m_tracks;  // the current entry per track; queues hang from it
    std::vector<std::unique_ptr<TrackEntry>> m_ended;   // spare from the start of the next update
    // Entries done with, kept for the next ones, so that an idle animation played again and again
    // takes nothing from the heap.
    std::vector<std::unique_ptr<TrackEntry>> m_spare;
};

}  // namespace engine
