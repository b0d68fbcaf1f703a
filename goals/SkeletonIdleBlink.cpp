/*
 * Counts waiting time while the track is free, then draws whether to play and how long to wait
 * next.
 */
#include "goals/SkeletonIdleBlink.h"

#include "engine/runtime/XorShift.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kBlinkChance = 0.1f;  // a draw above this plays the animation
constexpr float kLongestWait = 5.0f;  // seconds

bool IsPlaying(const engine::TrackEntry* entry) {
    // A looping entry counts as playing for as long as it stays on the track.
    return entry && (entry->loop() || !entry->IsComplete());
}

}  // namespace

void SkeletonIdleBlink::Update(engine::SkeletonAnimation* skeleton, std::string_view animationName,
                               float deltaTime) {
    if (!skeleton || IsPlaying(skeleton->state().GetCurrent(kTrack))) return;
    // After Reset both times are 0, so the first free frame draws at once.
    if (lastBlinkTime < nextBlinkTime) {
        lastBlinkTime += deltaTime;
        return;
    }
    engine::XorShift& random = engine::XorShift::Shared();
    if (random.NextFloat() > kBlinkChance) skeleton->state().SetAnimation(kTrack, animationName, false);
    lastBlinkTime = 0.0f;
    nextBlinkTime = random.NextFloat() * kLongestWait;
}

}  // namespace KelvoGame::Bubble::Play
