/*
 * Stores a new state or result before raising its event, so a listener that reads the object sees
 * the new value.
 */
#include "board/GameState.h"

namespace KelvoGame::Bubble {

void GameState::ChangeState(State s) {
    if (s == _state) return;
    const State old = _state;
    _state = s;
    m_stateChangedEvent(old, s);
}

void GameState::ChangeResultType(GameResultType t) {
    if (t == _resultType) return;
    const GameResultType old = _resultType;
    _resultType = t;
    m_resultTypeChangedEvent(old, t);
}

}  // namespace KelvoGame::Bubble
