/*
 * Handles a shot at a dragon's shield, with two outcomes chosen by comparing colours. A match
 * spends the shield, queues it as an effect and passes the news to the dragon's controller; a
 * mismatch recolours it from the colours the shooter reports as possible.
 */
#include "rules/bubblectrl/BubbleCtrl_DragonHit.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic_DragonShield.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "engine/runtime/Random.h"
#include "goals/DragonActorEntity.h"
#include "goals/DragonController.h"
#include "rules/BubbleShooterManager.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_DragonHit::Subscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Subscribe(this, &BubbleCtrl_DragonHit::OnHitByPlayerBubble);
}

void BubbleCtrl_DragonHit::Unsubscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Unsubscribe(this, &BubbleCtrl_DragonHit::OnHitByPlayerBubble);
}

void BubbleCtrl_DragonHit::OnHitByPlayerBubble(BubbleEntity* bubble, BubbleEntity* targetBubble) {
    // The cast gives null for a missing graphic as well as for one of another class, so one test
    // covers both.
    auto* shield = dynamic_cast<BubbleGraphic_DragonShield*>(bubble->m_bubbleGraphic.get());
    if (!bubble->m_isAlive() || !shield || !shield->m_dragon()) return;
    if (bubble->m_bubbleColor == targetBubble->m_bubbleColor) {
        // A match clears the hit points at once, whatever was left; TakeHitPoint is not used here.
        bubble->m_hitCount = 0;
        QueueAsEffect(*bubble);
        Play::DragonActorEntity* dragon = shield->RemoveDragonAndKeepUI();
        if (DragonController* controller = dragon->m_dragonController())
            controller->OnShieldForceDestroy(bubble);
        return;
    }
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    List<BubbleColor::Color>* colors = ListPool<BubbleColor::Color>::Get();
    if (shooter) shooter->GetPossibleColor(*colors);
    // With an empty bag there is no colour to draw: the shield keeps its own.
    if (!colors->empty()) {
        // The index must stay below the size: with three colours it may be 0, 1 or 2. Nothing here
        // bars the shield's present colour from being drawn again.
        const auto picked =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors->size())));
        BubbleEntityExtension::ChangeColor(*bubble, (*colors)[picked], true);
    }
    // The list is borrowed from a pool, so a return added between Get and this line would have to
    // release it too.
    ListPool<BubbleColor::Color>::Release(colors);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
