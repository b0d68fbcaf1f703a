/*
 * Turns one match event into a set of separately timed pops. MatchCoroutine marks and copies the
 * group, waits a frame, then starts one ProcessWithDelayCoroutine per surviving bubble and shows
 * the praise. Each of those routines checks its bubble again when its delay is over, tells the
 * neighbours and then removes it. Nothing is shared between groups but the level and the animation
 * manager.
 */
#include "rules/anim/MatchAnimation.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameLevel.h"
#include "board/KvRect.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "rules/BubbleAnimationManager.h"

namespace KelvoGame::Bubble::Play::Anim {

void MatchAnimation::OnEnable() {
    if (_subscribed) return;
    m_gamelevel = CachedComponent<GameLevel>::Instance();
    m_bubbleAnimationManager = CachedComponent<BubbleAnimationManager>::Instance();
    if (!m_gamelevel) return;
    _subscribed = true;
    m_gamelevel->m_gameContext().m_onMatchBubbleEvent.Subscribe(this, &MatchAnimation::OnMatchBubble);
}

void MatchAnimation::OnDestroy() {
    if (_subscribed && m_gamelevel)
        m_gamelevel->m_gameContext().m_onMatchBubbleEvent.Unsubscribe(this, &MatchAnimation::OnMatchBubble);
}

void MatchAnimation::OnMatchBubble(BubbleEntity*, const List<BubbleEntity*>& effectedBubbleList) {
    StartRoutine(MatchCoroutine(effectedBubbleList));
}

engine::Routine MatchAnimation::MatchCoroutine(const List<BubbleEntity*>& effectedBubbleList) {
    List<BubbleHandle>* group = ListPool<BubbleHandle>::Get();
    // `effectedBubbleList` is a reference to a list this routine does not own, so nothing after
    // the first wait may touch it. The pending mark is also set here, ahead of the wait, so that
    // other code can see at once that these bubbles are taken.
    for (BubbleEntity* bubble : effectedBubbleList) {
        bubble->m_isPendingDestroy = true;
        group->push_back(bubble);
    }
    co_yield engine::Wait::NextFrame;
    KvRect area;
    for (const BubbleHandle& handle : *group) {
        BubbleEntity* bubble = handle.get();
        if (!bubble) continue;
        // A bubble at depth 0 pops after 0.1 s, one at depth 3 after 0.1 + 3 * 0.05 = 0.25 s.
        ProcessWithDelay(*bubble, kPopDelay + kPopDelayPerStep * static_cast<float>(bubble->m_matchDepth));
        if (const engine::Transform* root = BubbleEntityExtension::GetRootTransform(*bubble))
            area.MergePoint(root->position());
    }
    // The praise stands over the middle of the group.
    if (m_bubbleAnimationManager)
        m_bubbleAnimationManager->ShowPlayingParseEffect(area.GetCenter(), static_cast<int>(group->size()));
    ListPool<BubbleHandle>::Release(group);
    if (m_gamelevel) {
        GameContext& context = m_gamelevel->m_gameContext();
        // Both holds equal the delay of a depth 0 pop; deeper bubbles go later than that.
        context.BlockHang(kHangHold);
        context.BlockScroll(kScrollHold);
    }
}

void MatchAnimation::ProcessWithDelay(BubbleEntity& bubble, float delay) {
    StartRoutine(ProcessWithDelayCoroutine(&bubble, delay));
}

engine::Routine MatchAnimation::ProcessWithDelayCoroutine(BubbleHandle handle, float delay) {
    // A delay of zero or less removes the bubble without any wait.
    if (delay > 0.0f) co_yield engine::Wait::Seconds(delay);
    BubbleEntity* bubble = handle.get();
    // The end of a won level drops the whole board, bubbles waiting for their pop with it: those fall.
    if (!bubble || !bubble->m_isAttachedToGrid) co_return;
    // Done before the removal, while the bubble is still attached to the grid.
    if (m_gamelevel) m_gamelevel->NotifyBubbleNeighborAddOrRemove(*bubble, true);
    // A bubble that handles its own removal returns true and gets no match animation.
    if (BubbleEntityExtension::TriggerRemovedByOther(*bubble, BubbleType::RegularBubble)) co_return;
    if (m_bubbleAnimationManager) m_bubbleAnimationManager->ShowMatchAnimation(*bubble, 0.0f);
}

}  // namespace KelvoGame::Bubble::Play::Anim
