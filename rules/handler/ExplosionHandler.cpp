/*
 * Sets off the bomb that is the frame's effect bubble. The private Handle casts the rays,
 * ExplosiveBubble decides whether a bubble is taken, queued, thawed or left, and the taken ones go
 * out together in one event. ExplosiveBubble changes the bubbles as it judges them, so each may be
 * asked only once per blast.
 */
#include "rules/handler/ExplosionHandler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleLayer.h"
#include "board/GameContext.h"
#include "board/GameLevel.h"
#include "core/ListPool.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "rules/handler/EffectChain.h"

namespace KelvoGame::Bubble::Play {

namespace {

// Also the size of the hit array, so it must stay the larger of the two reaches.
constexpr int kBombReach = 2;  // rows, and bubbles a ray takes
constexpr int kSmallBombReach = 1;

// Null when the collider belongs to no bubble graphic.
BubbleEntity* BubbleOf(const engine::RaycastHit2D& hit) {
    const BubbleGraphic* graphic =
        hit.collider ? hit.collider->GetComponentInParent<BubbleGraphic>() : nullptr;
    return graphic ? graphic->m_bubbleEntity : nullptr;
}

}  // namespace

void ExplosionHandler::Handle() {
    if (!m_gameContext) return;
    BubbleEntity* bomb = m_gameContext->m_curProcessingEffectBubble;
    if (!bomb || m_gameContext->m_isHandled) return;
    const BubbleType::Type type = bomb->m_bubbleType();
    if (type != BubbleType::SmallBombBubble && type != BubbleType::BombBubble) return;
    Handle(*bomb);
    m_gameContext->m_isHandled = true;
}

void ExplosionHandler::Handle(BubbleEntity& bombBubble) {
    const int reach = bombBubble.m_bubbleType() == BubbleType::BombBubble ? kBombReach : kSmallBombReach;
    // A row height of 40 gives rays of 80 for a bomb and 40 for a small one; without a level the
    // length is 0 and no ray is cast.
    const float length = static_cast<float>(reach) * (m_gamelevel ? m_gamelevel->m_cellRowHeight() : 0.0f);
    const engine::Transform* root = BubbleEntityExtension::GetRootTransform(bombBubble);
    // The rays start inside the bomb, whose own collider could otherwise fill a small bomb's
    // single hit slot.
    if (BubbleGraphic* graphic = bombBubble.m_bubbleGraphic.get()) graphic->EnableCollider(false);
    // Done before the position is read, so the rays start where the finished attach leaves the
    // bomb.
    if (&bombBubble == m_gameContext->m_curPlayerBubble && bombBubble.m_isAttachingPlayerBubble)
        BubbleEntityExtension::OnPlayerBubbleAttachFinish(bombBubble);
    // A player's bomb is not queued, so not yet chosen for removal: chosen now, nothing else can take
    // it in the frame before the explosion removes it.
    bombBubble.m_isPendingDestroy = true;

    // Holds each bubble met, spared ones too. Without it, an iced bubble on two rays would thaw on
    // the first and be taken on the second.
    List<BubbleEntity*>* met = ListPool<BubbleEntity*>::Get();
    List<BubbleEntity*>* blast = ListPool<BubbleEntity*>::Get();
    if (root && length > 0.0f) {
        const engine::Vector3 position = root->position();
        const engine::Vector2 origin{position.x, position.y};
        std::array<engine::RaycastHit2D, kBombReach> hits;
        for (int i = 0; i < kRayCount; ++i) {
            // Steps of 36 degrees: i = 0 points up, i = 5 straight down.
            const float angle = static_cast<float>(i) / kRayCount * 2.0f * std::numbers::pi_v<float>;
            const engine::Vector2 end = origin + engine::Vector2{std::sin(angle), std::cos(angle)} * length;
            // The span's length caps the hits per ray. A bubble that stands the blast still uses
            // up a slot, so it covers what lies behind it from a small bomb.
            const int count = engine::Physics2D::Linecast(origin, end, std::span(hits.data(), reach),
                                                          BubbleLayer::GetAttachedLayerMask());
            for (int h = 0; h < count; ++h) {
                BubbleEntity* bubble = BubbleOf(hits[h]);
                if (!bubble || bubble == &bombBubble || std::ranges::find(*met, bubble) != met->end())
                    continue;
                met->push_back(bubble);
                // ExplosiveBubble comes last because it has side effects: hidden or dead bubbles
                // must not be queued or thawed.
                if (bubble->IsAttachedAndVisible() && bubble->m_isAlive() && ExplosiveBubble(*bubble))
                    blast->push_back(bubble);
            }
        }
    }
    // Raised even when nothing was hit, since the bomb itself has to go. The list returns to the
    // pool right after, so a listener that needs it later must copy it.
    m_gameContext->TriggerOnExplosionBubbles(&bombBubble, *blast);
    ListPool<BubbleEntity*>::Release(met);
    ListPool<BubbleEntity*>::Release(blast);
}

bool ExplosionHandler::ExplosiveBubble(BubbleEntity& bubble) {
    const BubbleType::Type type = bubble.m_bubbleType();
    // Tested before ice, so a frozen chain bubble goes off without thawing first.
    if (EffectChain::IsChainType(type)) {
        EffectChain::SetOff(*m_gameContext, bubble);
        return false;
    }
    if (type == BubbleType::GhostBubble || type == BubbleType::WindMillBubble ||
        type == BubbleType::DragonShieldBubble)
        return false;
    if (bubble.HasAttr(BubbleAttrFlagType::Ice)) {
        // Thawed with its look: the bit alone would leave the bubble drawn frozen.
        if (BubbleController* controller = bubble.m_bubbleCtrl.get()) controller->UnFreeze(bubble);
        BubbleEntityExtension::RemoveAttr(bubble, BubbleAttrFlagType::Ice);
        BubbleEntityExtension::UpdateBubbleUIByAttr(bubble);
        return false;
    }
    bubble.m_isPendingDestroy = true;
    return true;
}

}  // namespace KelvoGame::Bubble::Play
