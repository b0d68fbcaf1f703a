#pragma once
#include <memory>

#include "board/BubbleColor.h"
#include "core/List.h"
#include "goals/LevelModifyAction.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Finds every shown regular bubble of a colour, in the order of the shown cells, for a colour removal;
// the bubbles found are left as they are.
class LMRemoveColorAction : public LevelModifyAction {
public:
    static constexpr float kFollowUpDelay = 1.0f;  // seconds

    List<BubbleEntity*>* matchList = nullptr;  // from the list pool while the action runs
    BubbleColor::Color m_targetColor = BubbleColor::None;
    engine::Event<> OnPreMatchEvent;  // the bubbles are found

    static std::shared_ptr<LMRemoveColorAction> Create(BubbleColor::Color color);

    std::string_view ActionName() const override { return "LMRemoveColorAction"; }
    void DoAction() override;
    void OnComplete() override;
};

}  // namespace KelvoGame::Bubble::Play
