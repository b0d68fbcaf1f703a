#pragma once
#include <memory>

#include "engine/scene/Ref.h"
#include "goals/LevelModifyAction.h"

namespace KelvoGame::Bubble {
class BubbleGraphic;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Follows up a bubble killed on the board: a hang search and a scroll, when it was shown there.
class LMKillAction : public LevelModifyAction {
public:
    static constexpr float kFollowUpDelay = 1.0f;  // seconds

    engine::Ref<BubbleGraphic> magicBubble;

    static std::shared_ptr<LMKillAction> Create(BubbleGraphic* graphic);

    std::string_view ActionName() const override { return "LMKillAction"; }
    void DoAction() override;
};

}  // namespace KelvoGame::Bubble::Play
