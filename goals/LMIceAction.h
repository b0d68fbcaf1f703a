#pragma once
#include <memory>

#include "core/List.h"
#include "goals/LevelModifyAction.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Finds a random connected group of bubbles that lava could burn, grown from a bubble, for ice to take;
// the bubbles found are left as they are.
class LMIceAction : public LevelModifyAction {
public:
    static constexpr float kFollowUpDelay = 1.0f;  // seconds

    engine::Event<> OnPreMatchEvent;  // the group is found
    int MatchRequiredNum = 3;
    List<BubbleEntity*>* matchList = nullptr;  // from the list pool while the action runs
    BubbleEntity* m_bubbleLogic = nullptr;     // the bubble the group grows from

    static std::shared_ptr<LMIceAction> Create(BubbleEntity* attachedBubble, int maxCount);

    std::string_view ActionName() const override { return "LMIceAction"; }
    // Without a live bubble to grow from there is nothing to do.
    bool Condition() override;
    void DoAction() override;
    void OnComplete() override;
};

}  // namespace KelvoGame::Bubble::Play
