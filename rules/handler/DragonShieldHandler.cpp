/*
 * Takes away the dragon shield that is the frame's effect bubble, unless it is already handled or
 * destroyed.
 */
#include "rules/handler/DragonShieldHandler.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameContext.h"
#include "core/CachedComponent.h"
#include "rules/BubbleAnimationManager.h"

namespace KelvoGame::Bubble::Play {

void DragonShieldHandler::Handle() {
    if (!m_gameContext) return;
    BubbleEntity* shield = m_gameContext->m_curProcessingEffectBubble;
    if (!shield || m_gameContext->m_isHandled || shield->m_bubbleType() != BubbleType::DragonShieldBubble ||
        shield->m_isDestroyed)
        return;
    // With no manager to play the animation, the shield is destroyed directly, so it leaves the
    // board either way.
    if (BubbleAnimationManager* animations = CachedComponent<BubbleAnimationManager>::Instance())
        animations->ShowMatchAnimation(*shield, 0.0f);
    else
        BubbleEntityExtension::DestroyBubble(*shield);
    m_gameContext->m_isHandled = true;
}

}  // namespace KelvoGame::Bubble::Play
