#pragma once
#include "board/GameResultType.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// The play state of the play scene, reached by cached lookup. For now only the result that the board
// bookkeeping reads; the state machine of a play (initialise, running, paused, leaving) and the change
// notices join it with the play scene's set-up.
class GameState : public engine::Behaviour {
public:
    GameResultType m_resultType() const { return _resultType; }
    void ChangeResultType(GameResultType resultType) { _resultType = resultType; }

private:
    GameResultType _resultType = GameResultType::None;
};

}  // namespace KelvoGame::Bubble
