#pragma once
#include <memory>

#include "board/BubbleColor.h"
#include "goals/LevelModifyAction.h"

namespace KelvoGame::Bubble::Play {

// Paints the regular bubbles of the lowest rows in one colour.
class LMAssimilateAction : public LevelModifyAction {
public:
    static constexpr float kScrollDelay = 0.5f;  // seconds

    BubbleColor::Color m_targetColor = BubbleColor::None;
    int maxRowCount = 0;  // rows walked from the lowest upward

    static std::shared_ptr<LMAssimilateAction> Create() { return std::make_shared<LMAssimilateAction>(); }

    std::string_view ActionName() const override { return "LMAssimilateAction"; }
    void DoAction() override;
};

}  // namespace KelvoGame::Bubble::Play
