#pragma once
#include "core/List.h"
#include "goals/LevelModifyAction.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// A level-modify action that searches the board for bubbles and leaves them as they are: it fails when
// it finds none, else asks the manager for the hang check and the scroll a moment later.
class LMSearchAction : public LevelModifyAction {
public:
    static constexpr float kFollowUpDelay = 1.0f;  // seconds

    engine::Event<> OnPreMatchEvent;           // the bubbles are found
    List<BubbleEntity*>* matchList = nullptr;  // from the list pool while the action runs

    void DoAction() final;
    void OnComplete() override;

protected:
    virtual void FindMatches(List<BubbleEntity*>& found) = 0;
};

}  // namespace KelvoGame::Bubble::Play
