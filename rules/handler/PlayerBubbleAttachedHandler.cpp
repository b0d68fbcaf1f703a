/*
 * Takes the next player bubble from its queue and plays out its contact with the board. The struck
 * bubble reacts first, then the neighbours, and either step may destroy the shot, so its life is
 * tested after each. The results go into the shared context: m_curPlayerBubble names the shot,
 * m_isPlayerMove opens the turn for the handlers that act once per move, and m_isHandled marks a
 * shot that is already finished.
 */
#include "rules/handler/PlayerBubbleAttachedHandler.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGraphic.h"
#include "board/GameContext.h"
#include "core/ListPool.h"
#include "engine/runtime/Log.h"
#include "rules/BubbleAmmoMovement.h"

namespace KelvoGame::Bubble::Play {

namespace {

// The board bubble the shot stopped against, if the player bubble came from a shot.
BubbleEntity* StruckBubble(const BubbleEntity& bubble) {
    const BubbleEntity* shot = bubble.m_fromBubbleAmmo;
    const BubbleGraphic* graphic = shot ? shot->m_bubbleGraphic.get() : nullptr;
    const BubbleAmmoMovement* movement = graphic ? graphic->m_movement.get() : nullptr;
    return movement ? movement->m_hitBubble : nullptr;
}

}  // namespace

void PlayerBubbleAttachedHandler::OnFirstEnable() {
    GameHandler::OnFirstEnable();
    m_bubbleFinder = FindObjectOfType<BubbleFinder>();
}

void PlayerBubbleAttachedHandler::Handle() {
    if (!m_gameContext) return;
    GameContext& context = *m_gameContext;
    // The shot stays queued and is tried again on a later pass while an effect is queued or
    // current.
    if (context.m_playerBubbleQueue.empty() || !context.m_bubbleEffectQueue.empty() ||
        context.m_curProcessingEffectBubble)
        return;
    BubbleEntity* bubble = context.m_playerBubbleQueue.front();
    context.m_playerBubbleQueue.pop();
    Handle(*bubble);
}

void PlayerBubbleAttachedHandler::Handle(BubbleEntity& bubble) {
    GameContext& context = *m_gameContext;
    context.m_curPlayerBubble = &bubble;
    // A shot that is no longer attaching, is falling or is dead gets no contact. The attaching
    // state is ended if still set, and m_isPlayerMove stays unset, so the handlers that need it do
    // not count a move.
    if (!bubble.m_isAttachingPlayerBubble || bubble.m_isDropping || !bubble.m_isAlive()) {
        if (bubble.m_isAttachingPlayerBubble) BubbleEntityExtension::OnPlayerBubbleAttachFinish(bubble);
        context.m_isHandled = true;
        return;
    }
    // Looked up while the shot's ammo record is still linked; the link may not outlast the end of
    // the attaching state.
    BubbleEntity* struck = StruckBubble(bubble);
    if (!bubble.m_isAttachedToGrid) {
        engine::Log::Error("Player bubble is not attached");
        BubbleEntityExtension::OnPlayerBubbleAttachFinish(bubble);
        return;
    }
    // Set before the contact, so a shot destroyed by what it touches still counts as a move.
    context.m_isPlayerMove = true;
    // The struck bubble may have changed since the shot stopped, so it reacts only if it is still
    // shown, attached and alive, and is not itself a player bubble still attaching.
    if (struck && struck->IsAttachedAndVisible() && struck->m_isAlive() && !struck->m_isAttachingPlayerBubble)
        BubbleEntityExtension::OnHitByPlayerBubble(*struck, bubble);
    // The struck bubble's reaction may have destroyed the shot; the neighbours are then left
    // untouched.
    if (!bubble.m_isAlive()) {
        BubbleEntityExtension::OnPlayerBubbleAttachFinish(bubble);
        context.m_isHandled = true;
        return;
    }
    HitNeighbours(bubble);
}

void PlayerBubbleAttachedHandler::HitNeighbours(BubbleEntity& bubble) {
    List<BubbleEntity*>* neighbours = ListPool<BubbleEntity*>::Get();
    if (m_bubbleFinder) m_bubbleFinder->GetNeighborItem(bubble, *neighbours, false, true);
    bubble.m_hitResults.clear();
    bool damaged = false;
    for (BubbleEntity* neighbour : *neighbours) {
        // An earlier neighbour's reaction may have removed this one.
        if (!neighbour->m_isAlive()) continue;
        const int hitCount = neighbour->m_hitCount;
        BubbleEntityExtension::OnPlayerBubbleAttached(*neighbour, bubble);
        damaged = damaged || neighbour->m_hitCount != hitCount;
        bubble.m_hitResults.push_back({neighbour, damaged, !neighbour->m_isAlive()});
    }
    ListPool<BubbleEntity*>::Release(neighbours);
    if (bubble.m_isAlive()) {
        // WindMillHandler reads this source type and turns the windmills only for a current
        // regular bubble that carries it.
        bubble.m_effectTriggerSourceType = BubbleEffectTriggerSourceType::Shooting;
        return;
    }
    bubble.m_hitResults.clear();
    // The shot died on contact, so it is closed here and no later handler needs to claim it.
    m_gameContext->m_isHandled = true;
    BubbleEntityExtension::OnPlayerBubbleAttachFinish(bubble);
}

}  // namespace KelvoGame::Bubble::Play
