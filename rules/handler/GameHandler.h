#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class GameContext;
class GameFactory;
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// A turn handler. The game mode calls every handler once a frame, in the scene's order under the
// "Handlers" object, while the game runs. Handlers keep no turn state of their own: they share the turn
// through the board's blackboard and the bubbles' fields, and start the board animations by raising the
// blackboard's events.
class GameHandler : public engine::Behaviour {
public:
    virtual void Handle() {}

protected:
    engine::Ref<GameLevel> m_gamelevel;
    GameContext* m_gameContext = nullptr;  // the board root's; lives as long as it
    engine::Ref<GameFactory> m_bubbleFactory;

    // The lookups a handler needs, made when it is first enabled; a subclass calls this first, then
    // makes its own.
    virtual void OnFirstEnable();

    // Counts a hold on a follow-up search (the hang search, the scroll) down by this frame's time; true
    // once it has run out, when it is set back to 0. A hold of -1 suspends the search.
    static bool HoldRunsOut(float& hold);

private:
    void OnEnable() final;

    bool _enabledOnce = false;
};

}  // namespace KelvoGame::Bubble::Play
