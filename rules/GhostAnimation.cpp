/*
 * Moves the effect object from the ghost bubble's place to the UI's target point, then destroys
 * the bubble, reports the catch to the goal and lifts the GhostWin block from shooting. With or
 * without an effect object the work ends in OnAnimationComplete, so a missing effect costs the
 * flight but not the catch. _ghostBubble carries the bubble from the start of the flight to its
 * end.
 */
#include "rules/GhostAnimation.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "engine/tween/TransformTweens.h"
#include "goals/BaseGameTarget.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/logic/LogicManager.h"

namespace KelvoGame::Bubble::Play {

void GhostAnimation::ShowWinAnim(BubbleEntity& ghostBubble) {
    _ghostBubble = &ghostBubble;
    engine::Transform* effect = m_effectRootTr.get();
    if (!effect) {
        engine::Log::Error("Ghost animation has no effect object");
        OnAnimationComplete();
        return;
    }
    effect->gameObject()->SetActive(true);
    const GameLevel* level = CachedComponent<GameLevel>::Instance();
    const float scale = level ? level->m_curBubbleScale() : 1.0f;
    effect->SetLocalScale({scale, scale, 1.0f});
    if (engine::Transform* root = BubbleEntityExtension::GetRootTransform(ghostBubble))
        effect->SetPosition(root->position());
    const GamePlayUIManager* ui = CachedComponent<GamePlayUIManager>::Instance();
    // Without a UI manager the tween goes from the effect's position to that same position:
    // nothing moves, but its completion still runs.
    const engine::Vector3 target = ui ? ui->m_targetPosition() : effect->position();
    engine::DOMove(effect, target, kFlightDuration).OnComplete([this] { OnAnimationComplete(); });
    BubbleEntityExtension::RemoveBubbleUI(ghostBubble);
}

void GhostAnimation::OnAnimationComplete() {
    if (engine::Transform* effect = m_effectRootTr.get()) effect->gameObject()->SetActive(false);
    if (_ghostBubble) {
        BubbleEntityExtension::DestroyBubble(*_ghostBubble);
        // Cleared so that a later call does not destroy the same bubble again.
        _ghostBubble = nullptr;
    }
    if (BaseGameTarget* goal = CachedComponent<BaseGameTarget>::Instance()) goal->OnCollectTarget();
    if (LogicManager* logic = CachedComponent<LogicManager>::Instance())
        logic->m_shootLogic().UnBlock(ShootLogic::GhostWin);
}

}  // namespace KelvoGame::Bubble::Play
