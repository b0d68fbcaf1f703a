#pragma once
#include "board/BubbleType.h"
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// A bubble that carries an animal lets it go when it falls, pops or burns: the animal drops into the
// collectors under the board or flies to the goal counter, and counts for the goal when it gets there.
// The bubble itself goes on as it would have without the animal.
class BubbleCtrl_RescuedAttachedAnimal : public BubbleCtrlBehaviour {
public:
    bool m_dropAnimalOnRescured = false;     // drop to the collectors rather than fly to the counter
    bool m_dropSpineAnimalRescured = false;  // a flight also sends a rescue entity from the bubble

    void OnAnimalRescued(BubbleEntity* bubble, BubbleType::Type otherBubbleType, float uiDelay,
                         bool& removed);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
