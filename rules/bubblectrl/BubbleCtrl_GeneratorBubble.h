#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// The generator's three states, each with its sprite; a step goes 1, 2, 3 and back to 1.
class BubbleCtrl_GeneratorBubble : public BubbleCtrlBehaviour {
public:
    std::shared_ptr<engine::Sprite> m_spriteState1;  // set by the play scene
    std::shared_ptr<engine::Sprite> m_spriteState2;
    std::shared_ptr<engine::Sprite> m_spriteState3;

    void OnPaintBubble(BubbleEntity* bubble);
    void OnCtrlGeneratorGoToNextState(BubbleEntity* bubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
