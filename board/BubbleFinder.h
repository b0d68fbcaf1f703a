#pragma once
#include <cstdint>

#include "board/GameModeType.h"
#include "board/HexPoint.h"
#include "core/GridList.h"
#include "core/IntHashSet.h"
#include "core/List.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play::Event {
struct OnGameStartEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble {

class BubbleEntity;
class BubbleTracker;
class GameLevel;
class GridSpaceDef;
class GridSpaceVisibilityManager;
class LevelData;
class LevelScroll;

// The board questions the turn rules ask: the colour group of a bubble, what no longer hangs from the
// roof or a holder (and makes it fall), what touches a bubble, which free cells may take a new bubble,
// and what a lava bubble burns. The searches walk the board store cell by cell in MainDirections order
// and mark cells with search numbers instead of clearing visited sets: each search takes a new number,
// which makes every older mark stale. Work lists live on the finder, so a warm search allocates nothing.
class BubbleFinder : public engine::Behaviour {
public:
    using BubbleList = List<BubbleEntity*>;

    // Ice and Tint: a bubble carrying either never joins a colour group.
    static constexpr std::uint32_t REGULAR_BUBBLE_MATCH_ATTR_MASK = 5;
    static constexpr int DEFAULT_SEARCH_TOP_OFFSET = 10;

    // Rows above the top shown row at which the hang search starts while the roof is out of view.
    int m_searchTopOffset = DEFAULT_SEARCH_TOP_OFFSET;
    GameModeType m_gameModeType = GameModeType::CLASSIC;  // the running game mode reports it
    // Found when first enabled unless set.
    engine::Ref<BubbleTracker> m_bubbleTracker;
    engine::Ref<GridSpaceVisibilityManager> m_gridSpaceUIVisibilityManager;
    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<LevelScroll> m_levelScroll;

    BubbleFinder();

    // A regular bubble or a chameleon without Ice or Tint: one that goes with the bubbles of its colour.
    static bool MatchesByColor(const BubbleEntity& bubble);
    // toBubble is a regular bubble or a chameleon of fromBubble's colour without Ice or Tint.
    bool RegularBubbleMatch(const BubbleEntity& fromBubble, const BubbleEntity& toBubble) const;
    // Appends fromBubble and its colour group, depth first, each with its discovery depth; the caller
    // owns the list. Refuses a start that is not shown and attached, or not regular or rainbow.
    bool FindMatchBubble(BubbleEntity& fromBubble, BubbleList& matchList);
    // The bubbles held neither by the roof row nor by a golden stone, dragon shield or ghost; the list
    // is the finder's and lasts until the next hang search.
    const BubbleList& FindHangBubbles();
    // Makes every bubble FindHangBubbles finds fall; true when any did.
    bool UpdateHangBubble();
    // Floods the current search number from startBubble through every occupied cell, entering no row
    // above clampHeight; true when any neighbour cell was found.
    bool MarkConnectToWallBubble(BubbleEntity& startBubble, LevelData& levelData, int clampHeight);
    // Appends each touching bubble once (a windmill ring as its head), never the bubble itself.
    void GetNeighborItem(BubbleEntity& bubble, BubbleList& outList, bool needRender, bool needAlive);
    bool HasNeighborItem(BubbleEntity& bubble, bool needRender, bool needAlive);
    // Inside the play area, below the roof limit, in a column that exists on its row.
    bool IsValidPoint(HexPoint hp) const;
    // Appends free valid cells next to shown bubbles until outList holds maxNum points; requireVisible
    // changes nothing, every cell looked around is shown.
    void FindEmptyGrid(int maxNum, bool requireVisible, List<HexPoint>& outList);
    // A random connected walk from nextBubble (or the lava bubble) over what lava may burn, until
    // matchList holds maxCount bubbles; each candidate is tried once. Draws from the shared generator.
    void FindBubbleCanbeLava(BubbleEntity& lavalBubble, BubbleEntity* nextBubble, BubbleList& matchList,
                             int maxCount, bool requireActive);

    int m_markSearchId() const { return _markSearchId; }
    int m_neighborSearchId() const { return _neighborSearchId; }

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnGameStart(const Play::Event::OnGameStartEvent& e);
    bool IsWheelMode() const { return m_gameModeType == GameModeType::WHEEL; }
    // Marks the cell with the current number; false when it already carried it.
    bool Mark(GridSpaceDef& cell) const;
    bool IsMarked(const GridSpaceDef& cell) const;
    // The neighbour walk of GetNeighborItem; stops at the first bubble when outList is null.
    bool VisitNeighbors(BubbleEntity& bubble, BubbleList* outList, bool needRender, bool needAlive);
    bool CanBeLava(BubbleEntity& candidate, bool requireActive);
    void FloodFromHolders(int clampHeight);
    // The search-top row; none when the visibility has no valid rows.
    bool SearchTopRow(int& row) const;

    int _markSearchId = 0;
    int _neighborSearchId = 0;
    bool _subscribed = false;
    // A cell or bubble to walk from, with the row where it was found: most often its own row.
    template <typename T>
    struct Step {
        T* at;
        GridList<GridSpaceDef*>::Row* row;
    };
    List<Step<GridSpaceDef>> m_hangStack;  // a queue: the hang search floods breadth first
    // A colour group member to walk from: its slot's match lane (LevelData::LaneOf), its row and its depth.
    struct MatchStep {
        int lane;
        int y;
        int depth;
    };
    List<MatchStep> m_matchStack;      // by index: its size is room, not steps held
    BubbleList m_tmpStack_bubble;      // the lava walk's
    BubbleList _tmpStack_MagicBubble;  // what the hang search found to fall
    IntHashSet m_tmpIntHashSet;        // free positions already looked at, by hex point hash code
};

}  // namespace KelvoGame::Bubble
