#pragma once
#include "rules/handler/PerMoveHandler.h"

namespace KelvoGame::Bubble {
class BubbleFinder;
class BubbleManager;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// After a missed move every shown generator steps on; each one that reaches its last state fills up to
// three empty shown cells with regular bubbles of the colours still in the turret's bag.
class GeneratorHandler : public PerMoveHandler {
public:
    static constexpr int kCellsLookedAtPerGenerator = 6;
    static constexpr int kBubblesPerGenerator = 3;

    void Handle() override;
    void GenerateRegularBubbleInEmptyGrid(int count);

private:
    void OnFirstEnable() override;

    engine::Ref<BubbleFinder> m_bubbleFinder;
    engine::Ref<BubbleManager> m_bubbleManager;
};

}  // namespace KelvoGame::Bubble::Play
