/*
 * Decides after each step of a shot whether it flies on, reflects or ends. UpdateBubbleMove asks
 * in a fixed order: ground, a bubble that stops fire, a special bubble at the top, occupied cells
 * in the unseen rows, a hit bubble, a wall. DestroyHitBubble runs before m_hitBubble is tested
 * because it may clear or replace that hit.
 */
#include "rules/StandardBubbleAmmoMovement.h"

#include <algorithm>

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleUtility.h"
#include "board/GameLevel.h"
#include "board/LevelData.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "rules/BubbleAnimationManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kHangHoldAfterBurn = 0.1f;  // seconds: the hang search waits for the burnt bubble to go

}  // namespace

bool StandardBubbleAmmoMovement::IsFireShot() const {
    // A prediction never counts as a fire shot, even for a fire bubble, so OnStartShoot sets no
    // limit on its reflections.
    return !IsPrediction() && _bubbleEntity->m_bubbleType() == BubbleType::FireBubble;
}

void StandardBubbleAmmoMovement::OnStartShoot() {
    BubbleAmmoMovement::OnStartShoot();
    m_wallReflectCount = IsFireShot() ? 0 : -1;
}

void StandardBubbleAmmoMovement::UpdateBubbleMove(float dt) {
    MoveAndUpdateCollision(dt);
    UpdateCurrentHexPoint();
    if (IsHitGround()) {
        _isHitGround = true;
        FinishShoot();
        return;
    }
    // DestroyHitBubble stands first because ordinary shots need its work too; with the operands
    // swapped, they would no longer pop empty bubbles.
    if (!DestroyHitBubble() && IsFireShot()) {
        FinishShoot();
        return;
    }
    if (IsSpecialBubbleHitTopFloor()) {
        _isHitTopWithSpecialBubble = true;
        FinishShoot();
        return;
    }
    if (UpdateRegularBubbleOnInvisibleAttach()) return;
    if (m_hitBubble) {
        FinishShoot();
        return;
    }
    if (m_hitWall) OnWallContact();
}

void StandardBubbleAmmoMovement::OnWallContact() {
    if (!DoWallReflection()) {
        FinishShoot();
        return;
    }
    // Tested before it is lowered: a count of 2 lets the shot fly on after two walls and ends it
    // at the third, while 0 ends it at the first. A negative count is never lowered.
    if (m_wallReflectCount == 0)
        FinishShoot();
    else if (m_wallReflectCount > 0)
        --m_wallReflectCount;
}

bool StandardBubbleAmmoMovement::ShouldClampMoveOnCollision() const {
    if (m_hitWall) return true;
    const bool fire = IsFireShot();
    return std::any_of(_hitBubbleList.begin(), _hitBubbleList.end(), [fire](const BubbleEntity* bubble) {
        const BubbleType::Type type = bubble->m_bubbleType();
        // A true CanBubbleBlockFireBubble means here that the fire shot burns through; a false one
        // clamps the move and makes DestroyHitBubble report a stop.
        return fire ? !BubbleUtility::CanBubbleBlockFireBubble(type) : type != BubbleType::EmptyBubble;
    });
}

bool StandardBubbleAmmoMovement::UpdateRegularBubbleOnInvisibleAttach() {
    if (!m_gameLevel || !IsAtOrAboveTopVisibleRow(m_curHextPoint)) return false;
    const LevelData& store = m_gameLevel->m_levelData();
    // The cell the shot came from is tested first: if that is taken, there is no free cell behind
    // the shot, which marks the position invalid rather than offscreen.
    if (store.GetItem(m_lastHexPoint)) {
        _isInInvalidPosition = true;
    } else if (store.GetItem(m_curHextPoint)) {
        m_isInOffscreenPosition = true;
    } else {
        return false;
    }
    FinishShoot();
    return true;
}

bool StandardBubbleAmmoMovement::DestroyHitBubble() {
    if (_hitBubbleList.empty()) return true;
    const bool fire = IsFireShot();
    bool result = true;
    List<BubbleEntity*>* gone = ListPool<BubbleEntity*>::Get();
    for (BubbleEntity* bubble : _hitBubbleList) {
        const BubbleType::Type type = bubble->m_bubbleType();
        if (fire && !BubbleUtility::CanBubbleBlockFireBubble(type)) {
            result = false;
            continue;
        }
        // A prediction only looks: what the shot would break is left standing.
        if (IsPrediction() || (!fire && type != BubbleType::EmptyBubble) || !bubble->m_isAlive()) continue;
        m_gameLevel->m_gameContext().BlockHang(kHangHoldAfterBurn);
        BubbleEntityExtension::OnHitByPlayerBubble(*bubble, *_bubbleEntity);
        BubbleAnimationManager* animations = CachedComponent<BubbleAnimationManager>::Instance();
        if (bubble->m_isAlive() && animations)
            animations->StartRoutine(animations->MatchAnimationCoroutine(bubble, 0.0f));
        // Collected and erased after the loop, as erasing from _hitBubbleList inside it would
        // upset the iteration.
        gone->push_back(bubble);
    }
    for (BubbleEntity* bubble : *gone)
        std::erase(_hitBubbleList, bubble);
    ListPool<BubbleEntity*>::Release(gone);
    // A hit that is no longer alive must not end the flight: the next bubble left in the list
    // takes its place, or none does and the shot goes on.
    if (m_hitBubble && !m_hitBubble->m_isAlive()) {
        m_hitBubble = _hitBubbleList.empty() ? nullptr : _hitBubbleList.front();
    }
    return result;
}

}  // namespace KelvoGame::Bubble::Play
