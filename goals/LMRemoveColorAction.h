#pragma once
#include <memory>

#include "board/BubbleColor.h"
#include "goals/LMSearchAction.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Finds every shown regular bubble of a colour, in the order of the shown cells, for a colour removal;
// the bubbles found are left as they are.
class LMRemoveColorAction : public LMSearchAction {
public:
    BubbleColor::Color m_targetColor = BubbleColor::None;

    static std::shared_ptr<LMRemoveColorAction> Create(BubbleColor::Color color);

    std::string_view ActionName() const override { return "LMRemoveColorAction"; }

protected:
    void FindMatches(List<BubbleEntity*>& found) override;
};

}  // namespace KelvoGame::Bubble::Play
