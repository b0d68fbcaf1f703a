#pragma once
#include <functional>
#include <string>

#include "board/GameResultType.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class SkeletonAnimation;
class SkeletonAnimationState;
class TrackEntry;
}  // namespace engine

namespace KelvoGame::Bubble {
class GameState;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

namespace Event {
struct OnGameStartEvent;
}  // namespace Event

// The figure beside the turret that acts out every throw. With one in the scene the turret and the
// win sequence do not fire themselves: they hand the firing to PlayShooterAnim, which calls them back
// a moment later. It also reacts to the start of a game and to the level's result.
class MainCharacter : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    static constexpr float kHandOverDelay = 0.1f;  // seconds of game time from the throw to the shot

    engine::Ref<engine::SkeletonAnimation> m_animation;

    // With `isShooted` and a callback, the callback runs once, kHandOverDelay later.
    virtual void PlayShooterAnim(bool isShooted, Callback onStartCallback);
    virtual void PlayFailAnim() {}
    virtual void PlayWinAnim() {}

    GameState* m_gameState() const { return _gameState.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

    // Its first frame, once subscribed.
    virtual void OnCharacterStart() {}
    virtual void OnGameStart(bool isRestart) = 0;
    virtual void OnResultChanged(GameResultType oldResult, GameResultType newResult) = 0;
    // A once animation of OnceAnimation ended; `current` is what now plays on that track.
    virtual void OnOnceComplete(const std::string& current) = 0;

    // On track 0.
    void LoopAnimation(const std::string& name);
    // On track 0, not looping, with OnOnceComplete at its end.
    void OnceAnimation(const std::string& name);
    void ClearTrack1();
    // Runs the callback, when there is one, kHandOverDelay from now.
    void HandOver(Callback onStartCallback);

private:
    void OnGameStartEvent(const Event::OnGameStartEvent& e);
    void OnResultTypeChanged(GameResultType oldResult, GameResultType newResult);
    void OnEntryComplete(engine::SkeletonAnimationState& state, int track, int loopCount);
    engine::Routine CallAfterDelay(Callback onStartCallback);

    engine::Ref<GameState> _gameState;
};

}  // namespace KelvoGame::Bubble::Play
