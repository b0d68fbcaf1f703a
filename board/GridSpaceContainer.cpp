/*
 * Ties a cell's record to its bubble on screen. Init has to come before SetGridSpace, because
 * placing needs the board root it stores. SetGridSpace works out the drawing position and, for
 * single and pattern cells, the span of rows the bubble covers; SetVisible then makes, shows,
 * hides or gives back the graphic. SetVisible and OnRecycle also refresh the match keys, which the
 * colour search reads instead of these objects.
 */
#include "board/GridSpaceContainer.h"

#include <algorithm>

#include "board/BubbleAnchor.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleLayer.h"
#include "board/BubbleMatchKey.h"
#include "board/GameLevel.h"
#include "board/GridSpaceDef.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble {
namespace {

// A T3 bubble sits over its three cells, a little below its head cell's centre.
constexpr engine::Vector2 kT3Offset{0.0f, -0.2f};

}  // namespace

void GridSpaceContainer::Awake() {
    _cachedTr = transform();
    _bubbleAnchor = GetComponent<BubbleAnchor>();
}

// Writes the flag straight instead of calling SetVisible, so readying a pooled object runs no
// visibility callbacks and touches no graphic.
void GridSpaceContainer::Init(GameLevel* gameLevel) {
    m_gameLevel = gameLevel;
    m_gridSpace = nullptr;
    m_bubbleEntity = nullptr;
    _isVisible = false;
    if (BubbleAnchor* anchor = m_bubbleAnchor()) anchor->Reset();
}

void GridSpaceContainer::SetGridSpace(GridSpaceDef* space) {
    m_gridSpace = space;
    UpdatePosition();
    if (space->m_groupType == BubbleGroupType::Single || space->m_groupType == BubbleGroupType::Group_Pattern)
        UpdateHeightBounds();
}

void GridSpaceContainer::UpdatePosition() {
    const GameLevel* level = m_gameLevel.get();
    if (!level || !m_gridSpace) {
        engine::Log::Error("UpdatePosition without a board root or a cell");
        return;
    }
    _visualPosition = level->CubicToBubblesObjectPosition(m_gridSpace->m_hexPoint());
    // A T3 head whose cell centre is (1.0, 4.0) is drawn at (1.0, 3.8).
    if (m_gridSpace->m_groupPatternType == BubbleGroupPatternType::T3) _visualPosition += kT3Offset;
    _offsetPosition = engine::Vector2::zero();
}

void GridSpaceContainer::UpdateHeightBounds() {
    if (!m_gridSpace) return;
    const GridSpaceDef& space = *m_gridSpace;
    const int row = space.m_hexPoint().y;
    // The pattern is tested before the group type, as Group_Pattern has no branch of its own. A T7
    // with its head on row 5 gets {6, 4}, a T3 there without bodies yet {5, 4}.
    if (space.m_groupPatternType == BubbleGroupPatternType::T7) {
        _heightBounds = {static_cast<float>(row + 1), static_cast<float>(row - 1)};
    } else if (space.m_groupPatternType == BubbleGroupPatternType::T3) {
        // The two lower cells share the row below the head.
        const int bottom =
            space.m_groupBody().empty() ? row - 1 : space.m_groupBody().front()->m_hexPoint().y;
        _heightBounds = {static_cast<float>(row), static_cast<float>(bottom)};
    } else if (space.m_groupType == BubbleGroupType::Group_Chain) {
        // Starts from the head's own row, since the body list holds the other cells: a head on row
        // 5 with cells on rows 6 and 4 gives {6, 4}.
        int top = row;
        int bottom = row;
        for (const GridSpaceDef* body : space.m_groupBody()) {
            top = std::max(top, body->m_hexPoint().y);
            bottom = std::min(bottom, body->m_hexPoint().y);
        }
        _heightBounds = {static_cast<float>(top), static_cast<float>(bottom)};
    } else if (space.m_groupType == BubbleGroupType::Single) {
        _heightBounds = {static_cast<float>(row), static_cast<float>(row)};
    } else {
        engine::Log::Error("error");
    }
}

void GridSpaceContainer::SetVisible(bool visible, bool removeUI) {
    BubbleEntity* bubble = m_bubbleEntity;
    if (visible == _isVisible) {
        // A cell hidden earlier with removeUI false still has its graphic, so a repeated hide may
        // have just that left to give back.
        if (!visible && removeUI && bubble && bubble->m_bubbleGraphic)
            BubbleEntityExtension::RemoveBubbleUI(*bubble);
        return;
    }
    if (bubble && !bubble->m_bubbleGraphic && (visible || !removeUI)) {
        BubbleEntityExtension::CreateBubbleUI(*bubble);
        if (BubbleGraphic* graphic = bubble->m_bubbleGraphic.get()) {
            graphic->transform()->SetParent(transform(), false);
            graphic->transform()->SetLocalPosition({_offsetPosition.x, _offsetPosition.y, 0.0f});
            if (BubbleAnchor* anchor = m_bubbleAnchor()) {
                anchor->SetTargetPosition(_visualPosition);
                anchor->m_targetTr = transform();
            }
            if (graphic->m_colliderObject)
                graphic->m_colliderObject->SetLayer(BubbleLayer::AttachedLayerIndex1);
        }
    }
    // The flag changes before the refreshes and callbacks below, so whatever they read from this
    // cell is already its new state.
    _isVisible = visible;
    BubbleMatchKey::Refresh(m_gridSpace);
    if (bubble) {
        BubbleMatchKey::Refresh(*bubble);
        if (visible) {
            if (BubbleGraphic* graphic = bubble->m_bubbleGraphic.get()) {
                if (!graphic->gameObject()->activeSelf()) graphic->gameObject()->SetActive(true);
                graphic->EnableCollider(true);
            }
            BubbleEntityExtension::OnAttachedAndVisiblityBecameVisible(*bubble);
        } else {
            if (removeUI && bubble->m_bubbleGraphic) BubbleEntityExtension::RemoveBubbleUI(*bubble);
            // Read again after the possible removal; a graphic that is kept loses its collider
            // while hidden.
            if (BubbleGraphic* graphic = bubble->m_bubbleGraphic.get()) graphic->EnableCollider(false);
            BubbleEntityExtension::OnAttachedAndVisibilityBecameInvisible(*bubble);
        }
    }
    gameObject()->SetActive(_isVisible);
    // The cells called here have this record as their head, so they fail the test and the call
    // goes one level deep.
    if (m_gridSpace && m_gridSpace->m_groupType == BubbleGroupType::Group_Chain &&
        m_gridSpace->IsGroupHead()) {
        for (const GridSpaceDef* body : m_gridSpace->m_groupBody())
            if (GridSpaceContainer* cell = body->m_gridSpaceUI.get()) cell->SetVisible(visible, false);
    }
}

bool GridSpaceContainer::IsBusy() const {
    return m_bubbleEntity && m_bubbleEntity->m_isBusy();
}

void GridSpaceContainer::OnRecycle() {
    // The bubble manager takes the cell out of the shown list first; a cell still in it would stay
    // listed as shown after it went back to the pool.
    if (m_visibleListNode.Owner()) engine::Log::Error("OnRecycle m_visibleListNode is not null");
    // The record is kept aside because its key is refreshed after both links are cleared;
    // refreshed earlier, it could still reach the departing bubble.
    GridSpaceDef* record = m_gridSpace;
    m_gridSpace = nullptr;
    m_bubbleEntity = nullptr;
    BubbleMatchKey::Refresh(record);
}

}  // namespace KelvoGame::Bubble
