#pragma once
#include <limits>

#include "board/GameModeType.h"
#include "board/HexPoint.h"
#include "core/IntrusiveList.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play::Event {
struct OnGameStartEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble {

class GameLevel;
class GridSpaceContainer;

// Keeps the cell objects of the rows inside a vertical band shown, with their graphics and colliders,
// and the other rows hidden, so a board of hundreds of rows draws and collides only what the camera
// sees; a graphic is made the first time its row comes into view. Rows are hex rows growing upward and
// ranges are closed: [bottom, top].
class GridSpaceVisibilityManager : public engine::Behaviour {
public:
    using ContainerList = IntrusiveList<GridSpaceContainer>;

    // All three range fields hold it together while no range is current.
    static constexpr int NO_RANGE = std::numeric_limits<int>::min();

    float m_paddingVisibilityBubbles = 3.0f;              // extra band above the rectangle, in cell diameters
    engine::Ref<GameLevel> m_gameLevel;                   // found when it starts unless set
    GameModeType m_gameModeType = GameModeType::CLASSIC;  // the running game mode reports it
    engine::Rect m_visibleRect;                           // world units
    // (top visible row, bottom row), raised only when the range changed.
    engine::Event<int, int> m_onVisibleRangeChangedEvent;

    ContainerList& m_visibleGridSpaceUIList() { return _visibleGridSpaceUIList; }
    const ContainerList& m_visibleGridSpaceUIList() const { return _visibleGridSpaceUIList; }
    int m_topSpawnRowHeight() const { return _topSpawnRowHeight; }
    int m_topVisibleSpawnRowHeight() const { return _topVisibleSpawnRowHeight; }
    int m_bottomSpawnRowHeight() const { return _bottomSpawnRowHeight; }
    // The band as last measured, before clipping to the board's rows.
    int m_curTopVisibleHeight() const { return _curTopVisibleHeight; }
    int m_curBottomVisibleHeight() const { return _curBottomVisibleHeight; }

    void UpdateVisibility();
    void UpdateGridSpaceUIVisibility(GridSpaceContainer& container, bool shouldVisible);
    // Visible when the container's row lies in the current visible range.
    void UpdateGridSpaceUIVisibility(GridSpaceContainer& container);
    bool IsPointVisible(HexPoint p) const;
    void AddToVisibleList(GridSpaceContainer& container);
    void RemoveFromVisibleList(GridSpaceContainer& container);
    void GetVisibleRegion(int& top, int& bottom) const;
    // The band clipped to the board; false when the board has no row or the band misses it.
    bool GetTargetVisibleRegion(int& topVisible, int& bottom, int& top);
    void UpdateVisibleRegion();

private:
    struct RowRange {
        int bottom;
        int top;
        bool Contains(int y) const { return y >= bottom && y <= top; }
    };

    void Start() override;
    void OnDestroy() override;
    void OnGameStart(const Play::Event::OnGameStartEvent& e);
    bool IsWheelMode() const { return m_gameModeType == GameModeType::WHEEL; }
    void ResetRange();
    bool UpdateRows(int topVisible, int bottom, int top, bool outOfRange);
    void WalkRows(int fromRow, int toRow, RowRange spawn, RowRange visible, bool hideAll);

    ContainerList _visibleGridSpaceUIList;
    int _topSpawnRowHeight = NO_RANGE;
    int _topVisibleSpawnRowHeight = NO_RANGE;
    int _bottomSpawnRowHeight = NO_RANGE;
    int _curTopVisibleHeight = NO_RANGE;
    int _curBottomVisibleHeight = NO_RANGE;
};

}  // namespace KelvoGame::Bubble
