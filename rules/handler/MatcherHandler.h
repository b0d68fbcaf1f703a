#pragma once
#include "core/List.h"
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class BubbleFinder;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Resolves the colour match of the player's bubble: a regular bubble takes its connected group of its
// colour when the group holds at least three, a rainbow takes every touching group of a colour the
// shooter can still deal and always goes itself. The matched bubbles are chosen for removal at once and the
// match animation pops them; a miss leaves the board as it is.
class MatcherHandler : public GameHandler {
public:
    static constexpr int kRegularMatchCount = 3;
    static constexpr int kRainbowMatchCount = 1;

    static bool CanHandle(const BubbleEntity& bubble);

    void Handle() override;
    // Every touching group of a colour in the shooter's bag, searched in bag order, the rainbow last. A
    // bubble joins the list once; a neighbour of a colour the bag no longer holds stays.
    void MatchRainbow(BubbleEntity& rainbow, List<BubbleEntity*>& matchList);

    // The id the next colour match gets; counts on through restarts.
    int m_matchSequenceId() const { return _matchSequenceId; }

private:
    void OnFirstEnable() override;
    void Handle(BubbleEntity& bubble);
    // The regular bubble's group without what an earlier match already chose.
    void MatchRegular(BubbleEntity& bubble, List<BubbleEntity*>& matchList);

    engine::Ref<BubbleFinder> m_bubbleFinder;
    int _matchSequenceId = 1;
};

}  // namespace KelvoGame::Bubble::Play
