#pragma once
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The HUD's score counter: it counts up (or down, at a restart) towards the score it is given, about one
// second for any change of 100 points or more, 100 points a second for smaller ones, never past it.
class UIScore : public engine::Behaviour {
public:
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Animation> _animation;  // played on every counted change

    // Without `anim` the counter shows the score at once.
    void SetScore(int score, bool anim);
    int Score() const { return _score; }
    int m_curDisplayScore() const { return _curDisplayScore; }

private:
    void OnEnable() override;
    engine::Routine Counting();
    void ShowDisplayScore() const;

    int _score = 0;
    int _curDisplayScore = 0;
    int _curSpeed = 0;  // points per second
    bool isPlaying = false;
    bool m_enabledOnce = false;
};

}  // namespace KelvoGame::Bubble::Play
