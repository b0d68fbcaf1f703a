/*
 * Replays a clip on a timer that is gated by `mStop`. The gate starts closed, a routine opens it
 * after the first wait, and `Update` then calls `play` at each interval.
 */
#include "ui/gameui/PlayBtnAnimation.h"

#include "engine/render/Animation.h"
#include "engine/runtime/Time.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

constexpr float kFirstWait = 1.0f;
constexpr float kReplayEvery = 2.0f;

}  // namespace

void PlayBtnAnimation::Start() {
    if (!target) target = GetComponent<engine::Animation>();
    StartRoutine(StartAfterASecond());
}

engine::Routine PlayBtnAnimation::StartAfterASecond() {
    co_yield engine::Wait::Seconds(kFirstWait);
    mStop = false;
}

void PlayBtnAnimation::Update() {
    if (mStop) return;
    // `m_lastTimePlay` starts at 0, so a button started at 10 s plays just after 11 s, without a
    // further 2 s wait.
    if (engine::Time::time() - m_lastTimePlay > kReplayEvery) {
        // The time is noted even if `play` declines because the clip is still running: a 3 s clip
        // begun at 11 s is passed over at about 13 s and replays at about 15 s.
        m_lastTimePlay = engine::Time::time();
        play();
    }
}

void PlayBtnAnimation::stop() {
    if (isPlaying()) target->Stop();
    mStop = true;
}

void PlayBtnAnimation::play() {
    engine::Animation* clip = target.get();
    if (!clip || clip->isPlaying()) return;
    clip->Play();
    clip->Sample();
}

bool PlayBtnAnimation::isPlaying() const {
    return target && target->isPlaying();
}

}  // namespace KelvoGame::Bubble::GameUI
