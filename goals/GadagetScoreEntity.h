#pragma once
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "presentation/BubbleScoreEntityBase.h"

namespace engine {
class Animator;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// A gadget's floating points: it plays its animator's "Main" state, adds further points while it is
// shown, and goes back to its pool once nothing was added for `fadeOutDelay` seconds, or at once when its
// gadget leaves. Nothing in the game spawns it yet.
class GadagetScoreEntity : public BubbleScoreEntityBase {
public:
    float fadeOutDelay = 1.0f;  // seconds without points before it goes
    engine::Ref<engine::Animator> animator;
    engine::Event<> OnTimeoutEvent;  // just before it goes back to its pool; cleared then

    bool IsTimeOut() const { return _isTimeOut; }
    float TimerLeft() const { return _timerLeft; }
    bool TimerIsRunning() const { return _timerIsRunning; }

    void PlayAnim();
    // More points on the shown label; refused with an error once it has timed out.
    void AddScore(int score);
    // Starts the count-down again from `fadeOutDelay`.
    void UpdateTimer();
    // Its gadget left: it stays where it is in the world, under the objects root, and goes at once.
    void OnGadageExit();
    void OnTimeOut();
    void OnAnimOver() {}

    void OnSpawn() override;
    void OnDespawn() override;

private:
    engine::Routine Timer();

    float _timerLeft = 0.0f;
    bool _isTimeOut = false;
    bool _timerIsRunning = false;
};

}  // namespace KelvoGame::Bubble::Play
