#include "board/GridSpaceDef.h"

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
    m_readSearchId = 0;
}

void GridSpaceDef::SetHexPoint(HexPoint point) {
    _hexPoint = point;
    _offsetPoint = GameUtil::HexPointToOffsetPoint(point);
}

void GridSpaceDef::AddGroupBody(GridSpaceDef* body) {
    if (body->_groupHead != nullptr && body->_groupHead != body) {
        engine::Log::Error("body has been a group?");
        return;
    }
    body->_groupHead = this;
    _groupBody.push_back(body);
}

void GridSpaceDef::ReleaseGroupBody() {
    for (GridSpaceDef* body : _groupBody)
        body->_groupHead = nullptr;
    _groupBody.clear();
}

}  // namespace KelvoGame::Bubble
