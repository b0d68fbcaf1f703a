#pragma once
#include <span>

#include "board/BubbleAttrFlagType.h"
#include "board/BubbleColor.h"
#include "board/BubbleType.h"
#include "board/GridSpaceDef.h"
#include "board/HexPoint.h"
#include "board/Vector2Int.h"
#include "core/ObjectPool.h"
#include "engine/pool/TemplatePool.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play::Event {
struct OnGameStartEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble {

class BubbleEntity;
class GameLevel;
class GridSpaceContainer;
class GridSpaceVisibilityManager;

// Places bubbles on the board and takes them off again: the one place where a bubble record is joined
// to the board store. Attaching makes the bubble's cell records (a pattern bubble's body cells too),
// enters them in the store, binds a cell object to them and tells the board root; detaching undoes all
// of it. It also turns a finished shot into a board bubble, builds and drops windmill chains, and steps
// the spring of every shown bubble once per physics step. One per play scene.
//
// An attach either completes or leaves the board as it was: a pattern bubble whose cells do not all fit,
// or a windmill chain with a member that cannot be placed, takes back whatever it had already placed.
class BubbleManager final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_gridSpaceUITemplate;  // the cell object's template; scene setting

    // Successful detaches since the game started.
    int m_bubbleRemoveID() const { return _bubbleRemoveID; }
    void SetBubbleRemoveID(int count) { _bubbleRemoveID = count; }

    // A new bubble of the kind at the point, its cell object hidden. None when the kind has no controller;
    // the record unattached when the attach fails.
    BubbleEntity* SpawnBubbleAtGrid(HexPoint point, BubbleType::Type type, BubbleColor::Color color,
                                    BubbleAttrFlagType attr);
    // The same, with the cell object shown at once whatever its row.
    BubbleEntity* SpawnVisibleBubbleAtGrid(HexPoint point, BubbleType::Type type, BubbleColor::Color color,
                                           BubbleAttrFlagType attr);
    bool AttachBubbleToLevel(BubbleEntity& bubble, HexPoint point);
    // A shot that ended its flight at the point becomes a board bubble merging the shot; none when the
    // cell is taken.
    BubbleEntity* AttachBubbleAmmoToBoard(BubbleEntity& shot, HexPoint point);
    bool DetachBubbleFromBoard(BubbleEntity& bubble);
    bool DetachBubbleFromBoard(GridSpaceDef& cell);
    // A windmill ring from the level file, one member per offset cell, the first the head. Refused, with
    // nothing placed, when a cell is off the board, taken or named twice.
    BubbleEntity* CreateChainedBubble(std::span<const Vector2Int> offsetPoints, BubbleType::Type type,
                                      BubbleColor::Color color);
    // Makes a whole windmill chain fall: its other members first, one by one, its head last.
    void HangChainedBubble(BubbleEntity& bubble);
    void TickBubbleFixedUpdate(float dt);
    // The first attached, shown bubble from the top visible row down, each row left to right; none
    // while no row is shown. It picks nothing at random.
    BubbleEntity* FindRandomTopVisibleBubble() const;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnGameStart(const Play::Event::OnGameStartEvent& e);

    GridSpaceDef* NewCell(HexPoint point);
    // Takes the head's body cells out of the store and gives every record back.
    void RollBack(GridSpaceDef& head);
    // A windmill chain falls apart into single cells; none of them leaves the board.
    void DissolveChain(GridSpaceDef& head);
    // False, with an error, when the offset cells of a windmill cannot all take a member.
    bool CanPlaceChain(std::span<const Vector2Int> offsetPoints) const;

    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<GridSpaceVisibilityManager> m_gridSpaceUIVisibilityManager;
    int _bubbleRemoveID = 0;
    // Cell objects are kept for reuse when given back: each is initialised afresh when taken.
    engine::Ref<engine::TemplatePool> m_gridSpaceUITemplatePool;
    // The cell records; one stays lent out while its cell is on the board.
    ObjectPool<GridSpaceDef> m_gridSpacePool;
    bool m_enabledOnce = false;
};

}  // namespace KelvoGame::Bubble
