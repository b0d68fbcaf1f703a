/*
 * Animates a windmill move with two routines that run side by side and talk through the windmill
 * bubble. One spins the cells of the head and its group; the other slides the ring along the
 * chain, swaps the records in LevelData and counts down m_windmillMoveCount. When the count runs
 * out the ring routine clears m_isWindmillMoving, which lets the spin return to rest. Both look
 * the windmill up again after every wait, since it may leave the board at any time.
 */
#include "rules/anim/WindmillMoveAnimation.h"

#include <algorithm>

#include "board/BubbleAnchor.h"
#include "board/BubbleEntity.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GameLevel.h"
#include "board/GridSpaceContainer.h"
#include "board/GridSpaceDef.h"
#include "board/GridSpaceVisibilityManager.h"
#include "board/LevelData.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace KelvoGame::Bubble::Play::Anim {

void WindmillMoveAnimation::OnEnable() {
    if (_subscribed) return;
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    m_gridSpaceUIVisibilityManager = CachedComponent<GridSpaceVisibilityManager>::Instance();
    if (!m_gameLevel) return;
    _subscribed = true;
    m_gameLevel->m_gameContext().m_onWindmillMoveEvent.Subscribe(this,
                                                                 &WindmillMoveAnimation::OnWindmillMove);
}

void WindmillMoveAnimation::OnDestroy() {
    if (_subscribed && m_gameLevel)
        m_gameLevel->m_gameContext().m_onWindmillMoveEvent.Unsubscribe(
            this, &WindmillMoveAnimation::OnWindmillMove);
}

void WindmillMoveAnimation::OnWindmillMove(BubbleEntity* windmill) {
    if (!windmill) return;
    // The flag stays set until the ring routine has used up the count, so one windmill has one
    // ring routine at work. A second request during the first step makes the count 2; the end of
    // that step brings it to 1 and the loop runs once more.
    if (windmill->m_isWindmillMoving) {
        ++windmill->m_windmillMoveCount;  // the running ring shift takes one more step
        return;
    }
    // Both values must be in place before the routines start: the ring loop needs a count of at
    // least 1, and the spin takes a cleared flag as the order to stop.
    windmill->m_isWindmillMoving = true;
    windmill->m_windmillMoveCount = 1;
    StartRoutine(RotateWindmillCoroutine(windmill));
    StartRoutine(RotateWindmillNeigborCoroutine(windmill));
}

engine::Routine WindmillMoveAnimation::RotateWindmillCoroutine(BubbleHandle handle) {
    float elapsed = 0.0f;
    float angle = 0.0f;
    for (;;) {
        BubbleEntity* windmill = handle.get();
        if (!windmill || IsGone(*windmill)) co_return;
        const GridSpaceDef* head = windmill->m_gridSpace;
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        // The speed rises in a straight line with time. After 0.1 s, half of kSpinUpTime, it is 3
        // turns per second, so a frame of 0.02 s adds 3 * 360 * 0.02 = 21.6 degrees.
        const float speed =
            engine::Mathf::Lerp(kMinSpinSpeed, kMaxSpinSpeed, std::clamp(elapsed / kSpinUpTime, 0.0f, 1.0f));
        // Once the ring has finished, the angle jumps to 0. That zero is still written to every
        // cell below before the routine ends, so the windmill comes to rest upright.
        angle = windmill->m_isWindmillMoving ? angle + speed * 360.0f * dt : 0.0f;
        for (const GridSpaceDef* body : head->m_groupBody())
            if (BubbleEntity* member = BubbleGridSpaceExtension::GetBubbleEntity(body))
                RotationWindMill(*member, angle);
        RotationWindMill(*windmill, angle);
        if (!windmill->m_isWindmillMoving && angle == 0.0f) co_return;  // back at rest
        co_yield engine::Wait::NextFrame;
    }
}

engine::Routine WindmillMoveAnimation::RotateWindmillNeigborCoroutine(BubbleHandle handle) {
    // Held by value, because the ring must still be put back in its cells after the windmill and
    // its own list are gone.
    const List<HexPoint> chain = handle.get()->m_chainPoint;
    while (handle && handle.get()->m_windmillMoveCount >= 1) {
        float elapsed = 0.0f;
        for (;;) {
            // A ring that went on turning after its windmill left would carry whatever now stands on
            // those cells round; the ring settles back into its own cells instead.
            if (!handle || IsGone(*handle.get())) {
                // The records move only in SwapRing, after a completed slide, so at this point
                // each bubble's record is still at its own chain point and t = 0 is its proper
                // place.
                SlideRing(chain, 0.0f);
                co_return;
            }
            // The clamp makes the last frame land exactly on the next cell: 0.59 s plus a frame of
            // 0.02 s gives 0.61 s, which becomes 0.6 s and t = 1.
            elapsed = std::clamp(elapsed, 0.0f, kStepDuration);
            SlideRing(chain, elapsed / kStepDuration);
            if (elapsed >= kStepDuration) break;
            elapsed += engine::Time::deltaTime();
            co_yield engine::Wait::NextFrame;
        }
        // By now the bubbles are drawn at their next points, and the swap brings the records to
        // where the player sees them.
        SwapRing(chain);
        co_yield engine::Wait::NextFrame;
        // Counted down only after the wait, with the moving flag still set, so a request arriving
        // in that frame adds a step to this loop.
        if (BubbleEntity* windmill = handle.get()) --windmill->m_windmillMoveCount;
        if (m_gameLevel) m_gameLevel->m_gameContext().SetLevelIsDirty(true);
    }
    // From here on a new request starts fresh routines instead of raising the count.
    if (BubbleEntity* windmill = handle.get()) windmill->m_isWindmillMoving = false;
}

bool WindmillMoveAnimation::IsGone(const BubbleEntity& windmill) {
    return !windmill.m_gridSpace || windmill.m_isPendingDestroy || windmill.m_isDropping;
}

void WindmillMoveAnimation::SlideRing(const List<HexPoint>& chain, float t) const {
    const GameLevel* level = m_gameLevel.get();
    if (!level) return;
    const LevelData& store = LevelData::Instance();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        BubbleEntity* bubble = BubbleGridSpaceExtension::GetBubbleEntity(store.GetItem(chain[i]));
        if (!bubble) continue;
        // The last point wraps to the first. In a chain of 6 with t = 0.25, the bubble at point 2
        // is drawn a quarter of the way to point 3, and the one at point 5 a quarter of the way to
        // point 0.
        const HexPoint next = chain[i + 1 < chain.size() ? i + 1 : 0];
        MoveNeighborBubble(*bubble,
                           engine::Vector3::Lerp(level->CubicToWorldPosition(chain[i]),
                                                 level->CubicToWorldPosition(next), t),
                           t);
    }
}

void WindmillMoveAnimation::SwapRing(const List<HexPoint>& chain) const {
    if (chain.empty()) return;
    LevelData& store = LevelData::Instance();
    // What each point held before the swap: a refused replacement puts every point back, since a
    // record moved on to a point the store refused would be held by no cell at all.
    List<GridSpaceDef*>* before = ListPool<GridSpaceDef*>::Get();
    // The whole ring is read before anything is written; otherwise the first replacement would
    // overwrite a record that the next point has yet to receive.
    for (HexPoint point : chain)
        before->push_back(store.GetItem(point));
    for (std::size_t k = 0; k < chain.size(); ++k) {
        // Each point takes the record of the point before it, and point 0 that of the last: A, B,
        // C, D become D, A, B, C.
        GridSpaceDef* carried = (*before)[k == 0 ? chain.size() - 1 : k - 1];
        // Where neither the old nor the new record exists there is nothing to change, and the
        // store is not asked.
        if ((carried || (*before)[k]) && !store.ReplaceItem(chain[k], carried)) {
            engine::Log::Error("Swap fail");
            // Only points 0 to k - 1 were replaced, so the undo stops short of k, the point that
            // was refused.
            for (std::size_t j = 0; j < k; ++j)
                store.ReplaceItem(chain[j], (*before)[j]);
            ListPool<GridSpaceDef*>::Release(before);
            return;
        }
    }
    // The records and cells learn their new places in a second pass, after every replacement has
    // succeeded. A refused swap therefore leaves their hex points untouched.
    for (std::size_t k = 0; k < chain.size(); ++k) {
        GridSpaceDef* carried = (*before)[k == 0 ? chain.size() - 1 : k - 1];
        if (!carried) continue;
        carried->SetHexPoint(chain[k]);
        if (GridSpaceContainer* cell = carried->m_gridSpaceUI.get()) {
            // Comes before the visual position is read, so that the anchor's target and the cell's
            // place below both belong to the new point.
            cell->UpdatePosition();
            const engine::Vector2 visual = cell->m_visualPosition();
            if (BubbleAnchor* anchor = cell->m_bubbleAnchor()) anchor->SetTargetPosition(visual);
            if (m_gridSpaceUIVisibilityManager)
                m_gridSpaceUIVisibilityManager->UpdateGridSpaceUIVisibility(*cell);
            engine::Transform* cellTr = cell->transform();
            // Only x and y change; the cell keeps its depth.
            cellTr->SetLocalPosition({visual.x, visual.y, cellTr->localPosition().z});
        }
    }
    ListPool<GridSpaceDef*>::Release(before);
}

void WindmillMoveAnimation::RotationWindMill(BubbleEntity& windmill, float angle) {
    if (GridSpaceContainer* cell = windmill.m_gridSpaceUI())
        cell->transform()->SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, angle}));
}

void WindmillMoveAnimation::MoveNeighborBubble(BubbleEntity& bubble, engine::Vector3 pos, float) {
    GridSpaceContainer* cell = bubble.m_gridSpaceUI();
    if (!cell) return;
    // Ring bubbles are expected to be single ones. A member of a group is logged but still moved.
    if (bubble.m_gridSpace && bubble.m_gridSpace->m_groupType != BubbleGroupType::Single)
        engine::Log::Error("bug");
    engine::Transform* cellTr = cell->transform();
    const engine::Transform* parent = cellTr->parent();
    // The point arrives in world space, while anchor target and cell position are both local to
    // the cell's parent; without a parent the two spaces are the same.
    const engine::Vector3 local =
        parent ? parent->InverseTransformPoint({pos.x, pos.y, 0.0f}) : engine::Vector3{pos.x, pos.y, 0.0f};
    BubbleAnchor* anchor = cell->m_bubbleAnchor();
    // With a graphic and an anchor only the anchor's target moves; otherwise the cell itself is
    // placed directly.
    if (bubble.m_bubbleGraphic && anchor) {
        anchor->SetTargetPosition({local.x, local.y});
    } else {
        cellTr->SetLocalPosition({local.x, local.y, 0.0f});
    }
}

}  // namespace KelvoGame::Bubble::Play::Anim
