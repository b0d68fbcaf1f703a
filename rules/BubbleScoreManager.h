#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play::Event {
struct OnGameStartEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble::Play {

// The score of the level being played. Every colour-matched pop adds its points here, and so do the
// collectors under the board; the play screen follows the total through the change event.
class BubbleScoreManager : public engine::Behaviour {
public:
    static constexpr int kMatchedBubbleScore = 100;
    static constexpr int kScorePoolPreload = 20;  // floating labels made before play

    engine::Event<int> m_onScoreChangedEvent;  // the new total

    int m_score() const { return _score; }

    // No bound and no sign check: what the sources add is what the player gets.
    void AddScore(int score);
    // A colour-matched bubble's points, shown floating over it; answers them.
    int AddScoredBubble(BubbleEntity& bubble);

private:
    void OnEnable() override;
    void OnDestroy() override;
    // Start and restart count from 0; the reset raises no change event.
    void OnGameStart(const Event::OnGameStartEvent& e);

    int _score = 0;
    bool _subscribed = false;
};

}  // namespace KelvoGame::Bubble::Play
