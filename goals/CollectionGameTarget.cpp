/*
 * Keeps a shown flag for each roof cell and a running count of the flags that are set, both
 * changed by bubbles added to or removed from the board. SetupTarget starts with the full count
 * and runs the bubbles already on the roof through OnAddBubble, which takes the covered cells off
 * again. OnRemoveBubble raises the count, sends a copy flying and ends the goal once the maximum
 * is reached. Beside this, a looping tween feeds one shared scale to the active roof diamonds, and
 * view range changes show or hide their common root and resume or pause the tween.
 */
#include "goals/CollectionGameTarget.h"

#include "app/audio/AudioManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/GridSpaceDef.h"
#include "board/GridSpaceVisibilityManager.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameUtil.h"
#include "core/PoolExtensions.h"
#include "core/event/play/OnGameExitEvent.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "goals/CollectionEntity.h"

namespace KelvoGame::Bubble::Play {

void CollectionGameTarget::OnFirstEnable() {
    BaseGameTarget::OnFirstEnable();
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    m_visibility = CachedComponent<GridSpaceVisibilityManager>::Instance();
    // Hiding this object alone hides every roof diamond; the goal itself stays awake.
    m_diamondRoot = engine::GameObject::Create("Diamonds", transform())->transform();
    if (GridSpaceVisibilityManager* visibility = m_visibility.get()) {
        visibility->m_onVisibleRangeChangedEvent.Subscribe(this, &CollectionGameTarget::OnVisibleRangeUpdate);
        // ReleaseResource clears this flag when it detaches the range handler, so OnTargetDestroy
        // does not detach it a second time.
        m_isRangeSubscribed = true;
    }
    CurrentEventManager::Subscribe(this, &CollectionGameTarget::OnGameStart);
    CurrentEventManager::Subscribe(this, &CollectionGameTarget::OnGameExit);
}

void CollectionGameTarget::OnTargetDestroy() {
    SubscribeBoard(false);
    if (GridSpaceVisibilityManager* visibility = m_visibility.get(); visibility && m_isRangeSubscribed)
        visibility->m_onVisibleRangeChangedEvent.Unsubscribe(this,
                                                             &CollectionGameTarget::OnVisibleRangeUpdate);
    CurrentEventManager::Unsubscribe(this, &CollectionGameTarget::OnGameStart);
    CurrentEventManager::Unsubscribe(this, &CollectionGameTarget::OnGameExit);
    _animTween.Kill();
    BaseGameTarget::OnTargetDestroy();
}

// Reads the root's own active flag. A single diamond can still be inactive under a visible root,
// when a bubble covers its cell.
bool CollectionGameTarget::IsVisible() const {
    const engine::Transform* root = m_diamondRoot.get();
    return root && root->gameObject()->activeSelf();
}

void CollectionGameTarget::SetVisible(bool visible) {
    if (engine::Transform* root = m_diamondRoot.get()) root->gameObject()->SetActive(visible);
}

// Does nothing when the wanted state is the current one, so SetupTarget, ReleaseResource and
// OnTargetDestroy can each ask for false without knowing who came first, and the handlers are not
// attached twice. Without a level the flag stays as it was.
void CollectionGameTarget::SubscribeBoard(bool subscribe) {
    GameLevel* level = m_gameLevel.get();
    if (!level || subscribe == m_isBoardSubscribed) return;
    m_isBoardSubscribed = subscribe;
    if (subscribe) {
        level->m_onAddBubbleEvent.Subscribe(this, &CollectionGameTarget::OnAddBubble);
        level->m_onRemoveBubbleEvent.Subscribe(this, &CollectionGameTarget::OnRemoveBubble);
    } else {
        level->m_onAddBubbleEvent.Unsubscribe(this, &CollectionGameTarget::OnAddBubble);
        level->m_onRemoveBubbleEvent.Unsubscribe(this, &CollectionGameTarget::OnRemoveBubble);
    }
}

void CollectionGameTarget::OnGameStart(const Event::OnGameStartEvent&) {
    // The tween is built once and reused until ReleaseResource empties it. It yoyos without end
    // toward 0.8 * 0.6 = 0.48, one second each way, and is created paused because the roof row may
    // be out of view at the start.
    if (!_animTween) {
        _animTween = engine::Tweens::To<float>([this] { return m_pulseScale; },
                                               [this](float s) { OnAnimTweenUpdate(s); },
                                               TargetDefaultScale * kPulseShrink, kPulseSeconds)
                         .SetEase(engine::Ease::OutQuad)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetDelay(kPulseDelay)
                         .Pause();
    }
    // OnVisibleRangeUpdate starts the tween only when the roof comes into view, so a roof that is
    // in view already needs this call to begin pulsing.
    if (IsVisible() && !_animTween.IsPlaying()) _animTween.Play();
}

void CollectionGameTarget::OnAnimTweenUpdate(float scale) {
    // Stored even when no diamond is active: OnRemoveBubble gives a newly uncovered diamond this
    // scale, so it joins the pulse in step with the others.
    m_pulseScale = scale;
    for (const engine::Ref<CollectionEntity>& diamond : m_targets) {
        CollectionEntity* entity = diamond.get();
        if (entity && entity->gameObject()->activeSelf())
            entity->transform()->SetLocalScale({scale, scale, 1.0f});
    }
}

void CollectionGameTarget::OnGameExit(const Event::OnGameExitEvent&) {
    DespawnTargets();
}

void CollectionGameTarget::DespawnTargets() {
    for (engine::Ref<CollectionEntity>& diamond : m_targets) {
        // A diamond that is no longer spawned must not be despawned again, but its reference is
        // dropped either way.
        if (CollectionEntity* entity = diamond.get(); entity && entity->IsSpawned())
            PoolExtensions::Despawn(entity);
        diamond = nullptr;
    }
}

void CollectionGameTarget::OnVisibleRangeUpdate(int top, int bottom) {
    const GameLevel* level = m_gameLevel.get();
    if (!level) return;
    const int roof = level->m_roofPoint.y;
    // Both ends count as in view. With the roof at row 12, a range of 3 to 12 shows the diamonds
    // and a range of 2 to 11 hides them. The branches below act only when this differs from the
    // current visibility, so scrolling within one state leaves the tween alone.
    const bool inView = bottom <= roof && roof <= top;
    if (inView && !IsVisible()) {
        SetVisible(true);
        if (_animTween) _animTween.Play();
    } else if (!inView && IsVisible()) {
        SetVisible(false);
        _animTween.Pause();
    }
}

void CollectionGameTarget::SetupTarget() {
    // A restart sets up again: the roof diamonds of the game before go, with their board subscriptions.
    DespawnTargets();
    SubscribeBoard(false);
    BaseGameTarget::SetupTarget();
    SubscribeBoard(true);
    // Starts full and loses one for each roof cell with a regular bubble: with eight of them on
    // the roof, the loop below leaves 3.
    _collectionCount = kDiamondCount;
    GameLevel* level = m_gameLevel.get();
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    GamePlayScene* scene = GamePlayScene::Instance();
    // Without a level the cells are built for row 0, the diamonds stay at the root's origin, and
    // no bubble is looked up, so the full count stands.
    const int roofRow = level ? level->m_roofPoint.y : 0;
    for (int column = 0; column < kDiamondCount; ++column) {
        const HexPoint cell = GameUtil::OffsetPointToHexPoint(column, roofRow);
        m_cells[column] = cell;
        // Must be set before the OnAddBubble call below, which lowers the count only for a cell
        // that is marked as showing.
        m_isShowing[column] = true;
        CollectionEntity* diamond =
            factory ? factory->CreateEntity<CollectionEntity>(TemplateName::CollectionDiamond) : nullptr;
        if (diamond) {
            diamond->Init(this, scene);
            engine::Transform* tr = diamond->transform();
            // Parented before the position and scale are set, since both are local to the root.
            tr->SetParent(m_diamondRoot.get(), false);
            const engine::Vector2 at =
                level ? level->CubicToBubblesObjectPosition(cell) : engine::Vector2::zero();
            tr->SetLocalPosition({at.x, at.y, 0.0f});
            tr->SetLocalScale({TargetDefaultScale, TargetDefaultScale, 1.0f});
            diamond->hexPoint = cell;
            m_targets[column] = diamond;
            diamond->gameObject()->SetActive(true);
        }
        if (!level) continue;
        // Bubbles already in place take the same path as later ones, so flag, diamond and count
        // change together in one method.
        if (BubbleEntity* bubble =
                BubbleGridSpaceExtension::GetBubbleEntity(level->m_levelData().GetItem(cell)))
            OnAddBubble(bubble);
    }
    SetCurCollectionCount(_collectionCount);
    SetMaxCollectionCount(kDiamondCount);
}

// Looks for the cell's hex x among the stored cells instead of using it as the column, because the
// cells' coordinates come out of a conversion from column and row. A bubble without a grid space
// gives -1 as well.
int CollectionGameTarget::GetTargetByItem(const BubbleEntity& item) const {
    const GameLevel* level = m_gameLevel.get();
    if (!item.m_gridSpace || !level) return -1;
    const HexPoint cell = item.m_gridSpace->m_hexPoint();
    if (cell.y != level->m_roofPoint.y) return -1;
    for (int column = 0; column < kDiamondCount; ++column)
        if (m_cells[column].x == cell.x) return column;
    return -1;
}

void CollectionGameTarget::OnAddBubble(BubbleEntity* item) {
    if (!item || item->m_bubbleType() != BubbleType::RegularBubble) return;
    const int column = GetTargetByItem(*item);
    if (column < 0) return;
    // The flag makes a second bubble reported for a covered cell harmless: the count goes down
    // once per covering.
    if (m_isShowing[column]) {
        m_isShowing[column] = false;
        if (CollectionEntity* diamond = m_targets[column].get()) diamond->gameObject()->SetActive(false);
        --_collectionCount;
    }
    SetCurCollectionCount(_collectionCount);
}

void CollectionGameTarget::OnRemoveBubble(BubbleEntity* item) {
    if (!item || item->m_bubbleType() != BubbleType::RegularBubble) return;
    // Clearing the board for a restart uncovers nothing: only play reveals diamonds.
    if (const GameLevel* level = m_gameLevel.get(); level && level->m_isClearingBoard()) return;
    // The column comes from the bubble's grid space, so the removal event has to arrive while the
    // bubble still has one; otherwise this gives -1 and nothing is counted.
    const int column = GetTargetByItem(*item);
    if (column < 0) return;
    CollectionEntity* diamond = m_targets[column].get();
    if (!m_isShowing[column]) {
        m_isShowing[column] = true;
        if (diamond) {
            diamond->gameObject()->SetActive(true);
            diamond->transform()->SetLocalScale({m_pulseScale, m_pulseScale, 1.0f});
        }
        ++_collectionCount;
    }
    SetCurCollectionCount(_collectionCount);
    // With ten cells showing, uncovering the last makes 11 of 11. The board handlers are detached
    // before the win is announced, so bubbles removed as a result of it are not counted again.
    if (_collectionCount >= m_maxCollectionCount()) {
        ReleaseResource();
        OnTargetAcquired();
    }
    // Works for the winning diamond too: ReleaseResource hides the root but despawns nothing, so
    // the diamond's position can still be read.
    if (diamond) DoCollection(*diamond);
}

void CollectionGameTarget::ReleaseResource() {
    SubscribeBoard(false);
    if (GridSpaceVisibilityManager* visibility = m_visibility.get(); visibility && m_isRangeSubscribed) {
        visibility->m_onVisibleRangeChangedEvent.Unsubscribe(this,
                                                             &CollectionGameTarget::OnVisibleRangeUpdate);
        m_isRangeSubscribed = false;
    }
    _animTween.Kill(true);
    // An empty tween is what makes OnGameStart build a new one for the next game.
    _animTween = {};
    SetVisible(false);
}

// The roof diamond stays where it is, and a second pooled one makes the flight. It hangs under the
// object root and not the diamond root, so hiding the roof diamonds does not hide it.
void CollectionGameTarget::DoCollection(const CollectionEntity& item) {
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    CollectionEntity* copy =
        factory ? factory->CreateEntity<CollectionEntity>(TemplateName::CollectionDiamond) : nullptr;
    if (!copy) return;
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    copy->transform()->SetParent(env ? env->m_objectRootTr() : nullptr, false);
    // The world position is set after parenting, so the new parent's placement cannot shift it.
    copy->transform()->SetPosition(item.transform()->position());
    copy->Init(this, GamePlayScene::Instance());
    copy->ShowCollectionAnim();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Collect_Diamon);
}

}  // namespace KelvoGame::Bubble::Play
