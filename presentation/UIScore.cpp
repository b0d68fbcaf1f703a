/*
 * Keeps the real score apart from the displayed one and lets a routine move the second towards the
 * first. SetScore changes the target; Counting reads it afresh each frame, so one routine serves
 * any number of changes.
 */
#include "presentation/UIScore.h"

#include <cstdlib>
#include <string>

#include "engine/render/Animation.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr int kMinimumGap = 100;  // points: a smaller change counts at 100 points a second

}  // namespace

void UIScore::OnEnable() {
    if (m_enabledOnce) return;
    m_enabledOnce = true;
    isPlaying = false;
    SetScore(0, false);
}

void UIScore::SetScore(int score, bool anim) {
    _score = score;
    if (!anim) {
        // This also ends a running count: Counting finds both scores equal when it next resumes
        // and clears isPlaying.
        _curDisplayScore = score;
        ShowDisplayScore();
        return;
    }
    if (engine::Animation* animation = _animation.get()) animation->Play();
    // While counting the speed only rises, so a second change never slows the first.
    const int gap = std::max(std::abs(_score - _curDisplayScore), kMinimumGap);
    // From 500 to 2000 the speed is 1500 points a second, about one second in all; a change of 30
    // runs at 100 and takes about 0.3.
    if (!isPlaying || _curSpeed < gap) _curSpeed = gap;
    if (isPlaying) return;
    isPlaying = true;
    StartRoutine(Counting());
}

engine::Routine UIScore::Counting() {
    while (_curDisplayScore != _score) {
        if (engine::Time::timeScale() == 0.0f) co_yield engine::Wait::NextFrame;
        const int gap = _score - _curDisplayScore;
        const int sign = gap >= 0 ? 1 : -1;
        int step = static_cast<int>(static_cast<float>(_curSpeed) * engine::Time::deltaTime() *
                                    static_cast<float>(sign));
        // The last step is cut to the remaining gap, so the counter lands on the score: at 1990 of
        // 2000 a step of 30 becomes 10.
        if (std::abs(step) >= std::abs(gap) || step == 0) step = gap;
        _curDisplayScore += step;
        ShowDisplayScore();
        co_yield engine::Wait::NextFrame;
    }
    isPlaying = false;
}

void UIScore::ShowDisplayScore() const {
    if (engine::Text* text = scoreText.get()) text->SetText(std::to_string(_curDisplayScore));
}

}  // namespace KelvoGame::Bubble::Play
