#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// The play's turn loop. For now only the shots in flight it keeps on the blackboard and the board's
// spring step; the modes, the turn handlers and the start, win and lose sequences arrive with the rules.
class GameMode : public engine::Behaviour {
public:
    // A shot leaves: it joins the game's shot history and the shots in flight.
    void OnShootBubble(BubbleEntity& bubble, engine::Vector2 dir, float magnitude);
    // A shot ended or was cancelled.
    void OnShootBubbleFinish(BubbleEntity& bubble);

private:
    // Every physics step the springs of the shown bubbles step, while the play has no result.
    void FixedUpdate() override;
};

}  // namespace KelvoGame::Bubble::Play
