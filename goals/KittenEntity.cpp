/*
 * Runs a timer in FixedUpdate that now and then swaps a pooled kitten between its two looping idle
 * animations. OnSpawn arms the timer and starts the first idle; OnDespawn disarms it and disables
 * the skeleton, so nothing is swapped while the kitten lies in the pool.
 */
#include "goals/KittenEntity.h"

#include "engine/runtime/Time.h"
#include "engine/runtime/XorShift.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr int kBodyTrack = 0;
constexpr int kOverlayTrack = 1;
constexpr float kLongestWait = 5.0f;  // seconds

}  // namespace

void KittenEntity::ResetIdle(bool isSaveAnim) {
    _curSaveIdleIndex = 1;
    _nextBlinkTime = _lastBlinkTime = 0.0f;
    _isSaveAnim = isSaveAnim;
}

void KittenEntity::OnSpawn() {
    SpineEntity::OnSpawn();
    ResetIdle(true);
    if (engine::SkeletonAnimation* skeleton = m_spineAnimation.get(); skeleton && skeleton->skeletonData()) {
        skeleton->SetEnabled(true);
        PlaySaveIdleAnimByOrder(_curSaveIdleIndex);
    }
}

void KittenEntity::OnDespawn() {
    ResetIdle(false);
    if (engine::SkeletonAnimation* skeleton = m_spineAnimation.get()) skeleton->SetEnabled(false);
    SpineEntity::OnDespawn();
}

void KittenEntity::PlaySaveIdleAnimByOrder(int order) {
    if (engine::SkeletonAnimation* skeleton = m_spineAnimation.get())
        skeleton->state().SetAnimation(
            kBodyTrack, order == 2 ? m_saveIdle2AnimationName : m_saveIdle1AnimationName, true);
}

void KittenEntity::PlaySwapSaveIdleAnim() {
    _curSaveIdleIndex = _curSaveIdleIndex == 1 ? 2 : 1;
    PlaySaveIdleAnimByOrder(_curSaveIdleIndex);
}

bool KittenEntity::IsRandomStartSaveAnim() const {
    // The draw stays below 1, so a threshold of 1 or more, such as the default 100, swaps at every
    // due time; 0.3 would swap about three times in ten.
    return engine::XorShift::Shared().NextFloat() < m_animationThreshold;
}

void KittenEntity::FixedUpdate() {
    const engine::SkeletonAnimation* skeleton = m_spineAnimation.get();
    // An animation on the overlay track holds the timer as well as the swap.
    if (!_isSaveAnim || !skeleton || skeleton->state().GetCurrent(kOverlayTrack)) return;
    // Both times are 0 after a spawn, so the first step that gets here draws at once instead of
    // waiting.
    if (_lastBlinkTime < _nextBlinkTime) {
        _lastBlinkTime += engine::Time::fixedDeltaTime();
        return;
    }
    if (IsRandomStartSaveAnim()) PlaySwapSaveIdleAnim();
    _lastBlinkTime = 0.0f;
    // A new wait is drawn whether or not a swap took place: a draw of 0.4 gives 2 seconds.
    _nextBlinkTime = engine::XorShift::Shared().NextFloat() * kLongestWait;
}

}  // namespace KelvoGame::Bubble::Play
