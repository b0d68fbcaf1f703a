#pragma once
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
}

namespace KelvoGame::Bubble::GameUI {

// Draws the eye to a play button: its clip replays about every 2 s, from 1 s after the button starts,
// never restarted while it plays.
class PlayBtnAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> target;  // the object's own clip animation when not set
    float m_lastTimePlay = 0.0f;
    bool mStop = true;

    void start() { mStop = false; }
    void stop();
    void play();
    bool isPlaying() const;

private:
    void Start() override;
    void Update() override;

    engine::Routine StartAfterASecond();
};

}  // namespace KelvoGame::Bubble::GameUI
