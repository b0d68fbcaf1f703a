#pragma once
#include <memory>

#include "goals/LMSearchAction.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Finds a random connected group of bubbles that lava could burn, grown from a bubble, for ice to take;
// the bubbles found are left as they are.
class LMIceAction : public LMSearchAction {
public:
    int MatchRequiredNum = 3;
    BubbleEntity* m_bubbleLogic = nullptr;  // the bubble the group grows from

    static std::shared_ptr<LMIceAction> Create(BubbleEntity* attachedBubble, int maxCount);

    std::string_view ActionName() const override { return "LMIceAction"; }
    // Without a live bubble to grow from there is nothing to do.
    bool Condition() override;

protected:
    void FindMatches(List<BubbleEntity*>& found) override;
};

}  // namespace KelvoGame::Bubble::Play
