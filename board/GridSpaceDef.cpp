/*
 * Keeps both sides of a group link together, the body's pointer to its head and the head's list,
 * and refreshes the match keys of the records touched.
 */
#include "board/GridSpaceDef.h"

#include "board/BubbleMatchKey.h"
#include "core/GameUtil.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

void GridSpaceDef::Init() {
    _groupHead = nullptr;
    _groupBody.clear();
    m_gridSpaceUI = nullptr;
    m_groupType = BubbleGroupType::Single;
    m_groupPatternType = BubbleGroupPatternType::None;
    m_lastSearchId = 0;
    m_neighborSearchId = 0;
    m_matchKey = {};  // what a record without a cell object or group gives
}

void GridSpaceDef::SetHexPoint(HexPoint point) {
    _hexPoint = point;
    _offsetPoint = GameUtil::HexPointToOffsetPoint(point);
}

void GridSpaceDef::AddGroupBody(GridSpaceDef* body) {
    // A record that already points at itself counts as free.
    if (body->_groupHead != nullptr && body->_groupHead != body) {
        engine::Log::Error("body has been a group?");
        return;
    }
    body->_groupHead = this;
    _groupBody.push_back(body);
    BubbleMatchKey::Refresh(body);
}

void GridSpaceDef::ReleaseGroupBody() {
    // All heads are cleared before the first key is refreshed, so no refresh meets a half-released
    // group; both loops need the list, so it is emptied after them.
    for (GridSpaceDef* body : _groupBody)
        body->_groupHead = nullptr;
    // Each former cell now answers for itself.
    for (GridSpaceDef* body : _groupBody)
        BubbleMatchKey::Refresh(body);
    _groupBody.clear();
    BubbleMatchKey::Refresh(this);
}

}  // namespace KelvoGame::Bubble
