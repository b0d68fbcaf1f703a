#include "rules/GhostAnimation.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "engine/tween/TransformTweens.h"
#include "goals/BaseGameTarget.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/GameMode.h"
#include "rules/logic/LogicManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

void CollectGhost() {
    const GameMode* mode = CachedComponent<GameMode>::Instance();
    if (BaseGameTarget* goal = mode ? mode->m_gameTarget() : nullptr) goal->OnCollectTarget();
}

}  // namespace

void GhostAnimation::ShowWinAnim(BubbleEntity& ghostBubble) {
    if (_ghostBubble) {
        // A second ghost freed during a flight would be forgotten on the board, pending destroy for
        // ever: it is counted at once instead, and the flight still clears the lock when it lands.
        BubbleEntityExtension::DestroyBubble(ghostBubble);
        CollectGhost();
        return;
    }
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
    const engine::Vector3 target = ui ? ui->m_targetPosition() : effect->position();
    engine::DOMove(effect, target, kFlightDuration).OnComplete([this] { OnAnimationComplete(); });
    BubbleEntityExtension::RemoveBubbleUI(ghostBubble);
}

void GhostAnimation::OnAnimationComplete() {
    if (engine::Transform* effect = m_effectRootTr.get()) effect->gameObject()->SetActive(false);
    if (_ghostBubble) {
        BubbleEntityExtension::DestroyBubble(*_ghostBubble);
        _ghostBubble = nullptr;
    }
    CollectGhost();
    if (LogicManager* logic = CachedComponent<LogicManager>::Instance())
        logic->m_shootLogic().UnBlock(ShootLogic::GhostWin);
}

}  // namespace KelvoGame::Bubble::Play
