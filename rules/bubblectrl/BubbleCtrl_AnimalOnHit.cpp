/*
 * Decides from the kind of shot and the bubble it hit whether an animal is freed, and if so has
 * the controller remove the bubble. The handler changes nothing on the bubble itself, so without a
 * controller the hit has no effect here.
 */
#include "rules/bubblectrl/BubbleCtrl_AnimalOnHit.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleUtility.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_AnimalOnHit::Subscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Subscribe(this, &BubbleCtrl_AnimalOnHit::OnHitByPlayerBubble);
}

void BubbleCtrl_AnimalOnHit::Unsubscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Unsubscribe(this, &BubbleCtrl_AnimalOnHit::OnHitByPlayerBubble);
}

void BubbleCtrl_AnimalOnHit::OnHitByPlayerBubble(BubbleEntity* bubble, BubbleEntity* targetBubble) {
    const bool carries = bubble->HasAttr(BubbleAttrFlagType::AttachedAnimal);
    // For a regular bubble carrying an animal, a fire shot gives true and a regular shot gives
    // false, as the second branch also needs the bubble to be empty.
    const bool rescued = targetBubble->m_bubbleType() == BubbleType::FireBubble
                             ? BubbleUtility::IsAnimalType(bubble->m_bubbleType()) || carries
                             : bubble->m_bubbleType() == BubbleType::EmptyBubble && carries;
    if (rescued && m_bubbleCtrl) m_bubbleCtrl->TriggerBubbleRemoveByOther(*bubble, BubbleType::None, 0.0f);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
