#pragma once
#include "board/BubbleColor.h"
#include "board/BubbleGroupPatternType.h"
#include "board/BubbleGroupType.h"
#include "board/HexPoint.h"
#include "board/Vector2Int.h"
#include "core/List.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

class BubbleEntity;
class GridSpaceContainer;
class GridSpaceDef;

// What the colour search needs of a record, so that it reads the records alone. Reading a record, the
// search marks `target`, the record of the bubble behind it; when that was not marked yet, `member`
// joins the group if it has the group's colour. BubbleMatchKey keeps it in step.
struct MatchKey {
    GridSpaceDef* target = nullptr;  // none without a bubble on a record
    BubbleEntity* member = nullptr;  // none when the bubble reached cannot join a colour group
    BubbleColor::Color color = BubbleColor::None;

    bool operator==(const MatchKey&) const = default;
};

// The record of one occupied cell of the board. A single bubble has one record with its own cell object;
// a pattern bubble (T3, T7) a head record with the cell object and a body record per other cell, each
// pointing at the head; a windmill one record and cell object per cell, chained under the first cell's
// record as head.
class alignas(64) GridSpaceDef final {
public:
    // Blank: no head, no bodies, no cell object, Single, pattern None, search marks 0, a blank match key;
    // the point stays.
    void Init();

    HexPoint m_hexPoint() const { return _hexPoint; }
    // Also derives the offset point, which has no setter of its own.
    void SetHexPoint(HexPoint point);
    Vector2Int m_offsetPoint() const { return _offsetPoint; }

    bool IsGroupHead() const { return _groupHead == nullptr || _groupHead == this; }
    // The head, or the record itself when it has none.
    GridSpaceDef* m_groupHead() { return _groupHead ? _groupHead : this; }
    const GridSpaceDef* m_groupHead() const { return _groupHead ? _groupHead : this; }
    void SetGroupHead(GridSpaceDef* head) { _groupHead = head; }
    // On a head: the group's other cells, in the order added.
    const List<GridSpaceDef*>& m_groupBody() const { return _groupBody; }
    int m_groupBodyCount() const { return static_cast<int>(_groupBody.size()); }
    // Makes `body` one of this head's cells; a record that already has another head is refused.
    void AddGroupBody(GridSpaceDef* body);
    // The group falls apart: every body forgets this head and the body list is emptied.
    void ReleaseGroupBody();

    // From m_lastSearchId to m_matchKey: what the board searches read of every cell, side by side at the
    // start of the record, which starts a cache line, so that a search reads one line of a record.
    int m_lastSearchId = 0;  // the last group search that visited the cell

private:
    Vector2Int _offsetPoint;
    GridSpaceDef* _groupHead = nullptr;

public:
    MatchKey m_matchKey;  // blank until BubbleMatchKey refreshes it
    // The cell object: on a bubble's head cell, none on the other cells of a pattern bubble. A Ref, so
    // that a record outliving its scene's objects reads none rather than a destroyed object.
    engine::Ref<GridSpaceContainer> m_gridSpaceUI;
    BubbleGroupType m_groupType = BubbleGroupType::Single;
    BubbleGroupPatternType m_groupPatternType = BubbleGroupPatternType::None;
    int m_neighborSearchId = 0;  // the last neighbour search that visited the cell

private:
    HexPoint _hexPoint;
    List<GridSpaceDef*> _groupBody;
};

}  // namespace KelvoGame::Bubble
