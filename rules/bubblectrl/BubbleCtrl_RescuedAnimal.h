#pragma once
#include "board/BubbleType.h"
#include "presentation/SpineEntity.h"
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// A rescued animal leaves its bubble and runs to the goal counter, where it counts for the goal. It
// takes the bubble over: the effect that freed it leaves the bubble alone.
class BubbleCtrl_RescuedAnimal : public BubbleCtrlBehaviour {
public:
    float m_moveSpeed = 10.0f;  // units per second

    void OnAnimalRescued(BubbleEntity* bubble, BubbleType::Type otherBubbleType, float uiDelay,
                         bool& removed);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
    static void OnAnimalMoveComplete(SpineEntity* actor);
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
