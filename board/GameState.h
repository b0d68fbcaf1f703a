#pragma once
#include <cstdint>

#include "board/GameResultType.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// The play state of the play scene, reached by cached lookup: where the play is (set up, running) and
// how it ended. Both raise a change notice with the old and the new value, only on a real change.
class GameState : public engine::Behaviour {
public:
    enum class State : int32_t { Invalid = 0, Initialize = 1, Running = 2, Paused = 3, Leaving = 4 };

    engine::Event<State, State> m_stateChangedEvent;                         // old, new
    engine::Event<GameResultType, GameResultType> m_resultTypeChangedEvent;  // old, new

    State m_state() const { return _state; }
    GameResultType m_resultType() const { return _resultType; }
    bool m_isPlayingState() const { return _state == State::Running || _state == State::Paused; }
    // The loader finished the scene's set-up.
    bool m_gameIsLoadedSuccessful() const { return _gameIsLoadedSuccessful; }
    void SetGameIsLoadedSuccessful(bool loaded) { _gameIsLoadedSuccessful = loaded; }

    void ChangeState(State s);
    void ChangeResultType(GameResultType t);

private:
    State _state = State::Invalid;
    GameResultType _resultType = GameResultType::None;
    bool _gameIsLoadedSuccessful = false;
};

}  // namespace KelvoGame::Bubble
