#pragma once
#include "core/EntityBase.h"
#include "engine/runtime/Event.h"

namespace KelvoGame::Bubble::Play {

// The base of the one-shot board effects. A caller spawns one, subscribes to OnCompleteEvent, gives it
// its inputs and triggers it; the effect completes exactly once and goes back to its pool a fixed
// time later by itself.
class BubbleVisualEffect : public EntityBase {
public:
    enum class State { None = 0, Playing = 1 };

    engine::Event<> OnCompleteEvent;

    virtual State CurState() const { return _curState; }
    virtual void SetCurState(State state) { _curState = state; }
    bool IsPlaying() const { return CurState() == State::Playing; }
    virtual void OnComplete();
    virtual void TriggerEffect() {}

    // Drops every subscriber: subscribe after spawning.
    void OnSpawn() override;

protected:
    BubbleVisualEffect() = default;

private:
    State _curState = State::None;
};

}  // namespace KelvoGame::Bubble::Play
