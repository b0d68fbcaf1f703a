#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// A sprite per hit point: one hit point (or none) shows the first, more than there are sprites the last.
class BubbleCtrl_StateListPaint : public BubbleCtrlBehaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> m_states;  // set by the play scene

    void OnPaintBubble(BubbleEntity* bubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
