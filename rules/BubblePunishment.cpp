/*
 * Fires the shots that popped punishment bubbles cost the player. OnEnable subscribes to the
 * level's punishment event, and the handler either starts the Volley routine or raises
 * m_curPunishmentCount, the counter a running volley works down. Volley blocks the shoot logic,
 * shuffles a pooled copy of the spawn points, and for each shot takes a bubble through TakeShot
 * and hands it to the shooter manager. EndVolley gives back the pooled list and lifts the block.
 */
#include "rules/BubblePunishment.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleSpawnSourceType.h"
#include "board/GameLevel.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "engine/geometry/Shuffle.h"
#include "rules/BubbleShooterManager.h"
#include "rules/logic/LogicManager.h"
#include "rules/shooter/BaseAmmoSlot.h"

namespace KelvoGame::Bubble::Play {

void BubblePunishment::OnEnable() {
    // OnEnable can run again after a disable; the flag keeps it to one subscription, matching the
    // one Unsubscribe in OnDestroy.
    if (_enabledOnce) return;
    _enabledOnce = true;
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    if (GameLevel* level = m_gameLevel.get())
        level->m_gameContext().m_onBubblePunishmentEvent.Subscribe(this,
                                                                   &BubblePunishment::OnBubblePunishment);
}

void BubblePunishment::OnDestroy() {
    if (GameLevel* level = m_gameLevel.get())
        level->m_gameContext().m_onBubblePunishmentEvent.Unsubscribe(this,
                                                                     &BubblePunishment::OnBubblePunishment);
    // A volley that has not reached EndVolley still holds its pooled list. EndVolley nulls the
    // pointer, so a finished one is not released twice.
    if (m_workList) ListPool<engine::Vector2>::Release(m_workList);
    m_workList = nullptr;
}

void BubblePunishment::OnBubblePunishment(int count) {
    if (m_curPunishmentCount > 0) {
        m_curPunishmentCount += count;  // the running volley fires them too
        return;
    }
    if (count <= 0) return;
    m_curPunishmentCount = count;
    StartRoutine(Volley());
}

void BubblePunishment::BuildSpawnPoints() {
    const GameLevel* level = m_gameLevel.get();
    if (!level) return;
    const engine::Rect& area = level->m_playArea();
    const float radius = level->m_cellRadius();
    _spawnPointList.reserve(kSpawnPointCount);
    // The points are cell centres, one diameter apart, on the lower edge of the play area: with
    // xMin 0 and radius 0.5 they run from x 0.5 to 10.5.
    for (int i = 0; i < kSpawnPointCount; ++i)
        _spawnPointList.push_back(
            {area.xMin() + static_cast<float>(i) * 2.0f * radius + radius, area.yMin()});
}

engine::Routine BubblePunishment::Volley() {
    const engine::Vector2 direction = engine::Vector2::up();
    m_shooterManager = CachedComponent<BubbleShooterManager>::Instance();
    m_gameState = CachedComponent<GameState>::Instance();
    m_logicManager = CachedComponent<LogicManager>::Instance();
    // Blocked before the first wait, so the lock already covers the opening delay.
    if (LogicManager* logic = m_logicManager.get()) logic->m_shootLogic().Block(ShootLogic::BubblePunishment);
    co_yield engine::Wait::Seconds(kFirstDelay);

    if (_spawnPointList.empty()) BuildSpawnPoints();
    m_workList = ListPool<engine::Vector2>::Get();
    // The copy is shuffled, so _spawnPointList keeps its left-to-right order.
    m_workList->assign(_spawnPointList.begin(), _spawnPointList.end());
    engine::Shuffle(*m_workList);
    int burstShots = 0;
    std::size_t next = 0;
    while (m_curPunishmentCount > 0) {
        // The burst delay comes on top of the shot delay: three shots leave at about 0, 0.1 and
        // 0.7 s.
        if (burstShots == kBurstShots) {
            burstShots = 0;
            co_yield engine::Wait::Seconds(kBurstDelay);
            engine::Shuffle(*m_workList);
            next = 0;
            continue;  // the level may have been decided meanwhile
        }
        const GameState* state = m_gameState.get();
        if (!state || state->m_resultType() != GameResultType::None) {
            m_curPunishmentCount = 0;  // a decided level fires nothing more
            break;
        }
        if (state->m_state() != GameState::State::Running) {
            co_yield engine::Wait::NextFrame;
            continue;
        }
        // Without a bubble the counter stays as it is and the volley tries again next frame, until
        // ammunition comes or the level is decided.
        BubbleEntity* bubble = TakeShot();
        if (!bubble) {
            co_yield engine::Wait::NextFrame;
            continue;
        }
        ++burstShots;
        // next restarts at 0 with each shuffle, so the two shots of a burst take entries 0 and 1,
        // two different points.
        const engine::Vector2 from =
            m_workList->empty() ? engine::Vector2::zero() : (*m_workList)[next++ % m_workList->size()];
        bubble->SetSpawnReason(BubbleSpawnSourceType::Punishment);
        if (BubbleShooterManager* shooter = m_shooterManager.get()) {
            shooter->ShootBubble(bubble, direction, kShotSpeed, {from.x, from.y, kSpawnDepth}, false);
            shooter->UpdateQueueCountLabel();
        }
        --m_curPunishmentCount;
        co_yield engine::Wait::Seconds(kShotDelay);
    }
    EndVolley();
}

BubbleEntity* BubblePunishment::TakeShot() {
    BubbleShooterManager* shooter = m_shooterManager.get();
    if (!shooter) return nullptr;
    // The queue pays first; the front slot gives up its bubble when the queue yields nothing.
    if (BubbleEntity* bubble = shooter->InstanceTopAmmoInQueue()) return bubble;
    BaseAmmoSlot* front = shooter->GetBubbleAmmoSlot(BubbleSlotName::First);
    if (!front || front->IsBusy() || !front->m_bubble()) return nullptr;
    BubbleEntity* bubble = front->ConsumeAmmo();
    if (bubble->m_bubbleType() == BubbleType::RegularBubble) return bubble;
    // A booster is no punishment shot: it goes, and the volley waits for real ammunition.
    BubbleEntityExtension::DestroyBubble(*bubble);
    return nullptr;
}

void BubblePunishment::EndVolley() {
    if (m_workList) ListPool<engine::Vector2>::Release(m_workList);
    m_workList = nullptr;
    if (LogicManager* logic = m_logicManager.get())
        logic->m_shootLogic().UnBlock(ShootLogic::BubblePunishment);
}

}  // namespace KelvoGame::Bubble::Play
