#pragma once
#include <memory>

#include "goals/LevelModifyAction.h"

namespace KelvoGame::Bubble::Play {

// Lets every bubble on the board fall.
class LMDropAllBubbleAction : public LevelModifyAction {
public:
    static constexpr float kScrollDelay = 0.5f;  // seconds

    static std::shared_ptr<LMDropAllBubbleAction> Create() {
        return std::make_shared<LMDropAllBubbleAction>();
    }

    std::string_view ActionName() const override { return "LMDropAllBubbleAction"; }
    void DoAction() override;
};

}  // namespace KelvoGame::Bubble::Play
