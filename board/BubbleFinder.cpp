#include "board/BubbleFinder.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/BubbleTracker.h"
#include "board/BubbleUtility.h"
#include "board/GameLevel.h"
#include "board/GridSpaceContainer.h"
#include "board/GridSpaceDef.h"
#include "board/GridSpaceVisibilityManager.h"
#include "board/LevelData.h"
#include "board/LevelScroll.h"
#include "board/RowNeighbours.h"
#include "core/CurrentEventManager.h"
#include "core/GameUtil.h"
#include "core/ListPool.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/geometry/Shuffle.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

namespace {

constexpr std::size_t kStackCapacity = 256;
constexpr std::size_t kFallingCapacity = 128;
constexpr int kLastColumn = 9;       // on every row
constexpr int kLastLongColumn = 10;  // on the long (even) rows only

// The bubble of a cell's group head: the bubble itself except for windmill chain members.
BubbleEntity* HeadBubble(const BubbleEntity& bubble) {
    return bubble.m_gridSpace ? BubbleGridSpaceExtension::GetBubbleEntity(bubble.m_gridSpace->m_groupHead())
                              : nullptr;
}

}  // namespace

BubbleFinder::BubbleFinder() : m_tmpIntHashSet(kStackCapacity) {
    m_hangStack.reserve(kStackCapacity);
    m_matchStack.resize(kStackCapacity);
    m_tmpStack_bubble.reserve(kStackCapacity);
    _tmpStack_MagicBubble.reserve(kFallingCapacity);
}

void BubbleFinder::OnEnable() {
    if (_subscribed) return;
    _subscribed = true;
    if (!m_bubbleTracker) m_bubbleTracker = engine::Object::FindObjectOfType<BubbleTracker>();
    if (!m_gridSpaceUIVisibilityManager)
        m_gridSpaceUIVisibilityManager = engine::Object::FindObjectOfType<GridSpaceVisibilityManager>();
    if (!m_gameLevel) m_gameLevel = engine::Object::FindObjectOfType<GameLevel>();
    if (!m_levelScroll) m_levelScroll = engine::Object::FindObjectOfType<LevelScroll>();
    CurrentEventManager::GetInstance().SubscribePre(this, &BubbleFinder::OnGameStart);
}

void BubbleFinder::OnDestroy() {
    if (_subscribed) CurrentEventManager::GetInstance().Unsubscribe(this, &BubbleFinder::OnGameStart);
}

void BubbleFinder::OnGameStart(const Play::Event::OnGameStartEvent&) {
    _markSearchId = 0;
    _neighborSearchId = 0;
    m_searchTopOffset = DEFAULT_SEARCH_TOP_OFFSET;
    m_hangStack.clear();
    m_tmpStack_bubble.clear();
    _tmpStack_MagicBubble.clear();
    m_tmpIntHashSet.Clear();
}

bool BubbleFinder::Mark(GridSpaceDef& cell) const {
    if (cell.m_lastSearchId == _markSearchId) return false;
    cell.m_lastSearchId = _markSearchId;
    return true;
}

bool BubbleFinder::IsMarked(const GridSpaceDef& cell) const {
    return cell.m_lastSearchId == _markSearchId;
}

bool BubbleFinder::MatchesByColor(const BubbleEntity& bubble) {
    const BubbleType::Type type = bubble.m_bubbleType();
    return (type == BubbleType::RegularBubble || type == BubbleType::ChameleonBubble) &&
           (bubble.m_attr & REGULAR_BUBBLE_MATCH_ATTR_MASK) == 0;
}

bool BubbleFinder::RegularBubbleMatch(const BubbleEntity& fromBubble, const BubbleEntity& toBubble) const {
    return MatchesByColor(toBubble) && toBubble.m_bubbleColor == fromBubble.m_bubbleColor;
}

bool BubbleFinder::FindMatchBubble(BubbleEntity& fromBubble, BubbleList& matchList) {
    if (!fromBubble.IsAttachedAndVisible()) {
        engine::Log::Error("FindMatchBubble, fromBubble is not attached or visible");
        return false;
    }
    const BubbleType::Type fromType = fromBubble.m_bubbleType();
    if (fromType != BubbleType::RegularBubble && fromType != BubbleType::RainbowBubble) {
        engine::Log::Error("Not support search from bubble " + BubbleType::TypeToName(fromType));
        return false;
    }
    if (!m_gameLevel) return false;
    LevelData& store = m_gameLevel->m_levelData();
    ++_markSearchId;
    Mark(*fromBubble.m_gridSpace);
    matchList.push_back(&fromBubble);
    fromBubble.m_matchDepth = 0;
    // The walk reads the store's match lanes alone, never a record: a lane says what the key of the record
    // in its slot says, every stored record lies at its own point, and a record whose bubble can join a
    // group is that bubble's own record, so the lanes give the members, their order and their depths that
    // reading the records would.
    const MatchLane* const lanes = store.MatchLanes();
    int* const read = store.LaneSearchIds();
    const int search = store.BeginColourSearch();
    const int ringHeight = store.gridList().BufferHeight();
    const int topRow = store.m_topRowHeight();
    const int bottomRow = store.m_bottomRowHeight();
    // Every member has the start's colour, so each one is matched against that colour alone.
    const BubbleColor::Color color = fromBubble.m_bubbleColor;
    const Vector2Int start = fromBubble.m_gridSpace->m_offsetPoint();
    // The stack is the finder's, used by index up to `top` and grown when full, so a warm search neither
    // allocates nor goes through push_back.
    MatchStep* steps = m_matchStack.data();
    std::size_t room = m_matchStack.size();
    std::size_t top = 0;
    steps[top++] = {store.LaneOf(start), start.y, 0};
    read[steps[0].lane] = search;
    constexpr int width = LevelData::LANE_WIDTH;
    while (top > 0) {
        const MatchStep from = steps[--top];
        // Lane indices are never negative, so these are a shift and a mask.
        const int ring = static_cast<int>(static_cast<unsigned>(from.lane) / width);
        const int slot = static_cast<int>(static_cast<unsigned>(from.lane) % width);
        // Rows are consecutive, so the rows beside are there unless this is the highest or the lowest; a
        // full ring wraps from the highest onto the lowest, which must not count as the row above.
        const int aboveRing = ring + 1 == ringHeight ? 0 : ring + 1;
        const int belowRing = ring == 0 ? ringHeight - 1 : ring - 1;
        const bool hasAbove = from.y < topRow;
        const bool hasBelow = from.y > bottomRow;
        // A long row's cells touch slots s - 1 and s of the rows beside it, a short row's s and s + 1; the
        // order is HexPoint::MainDirections'.
        const int beside = GameUtil::IsLongRow(from.y) ? slot - 1 : slot;
        const struct {
            bool there;
            int ring, slot, y;
        } around[6] = {{true, ring, slot + 1, from.y},
                       {hasAbove, aboveRing, beside + 1, from.y + 1},
                       {hasAbove, aboveRing, beside, from.y + 1},
                       {true, ring, slot - 1, from.y},
                       {hasBelow, belowRing, beside, from.y - 1},
                       {hasBelow, belowRing, beside + 1, from.y - 1}};
        for (const auto& next : around) {
            // Slots past a row's last column are lanes that are never written, so they read as empty.
            if (!next.there || next.slot < 0) continue;
            const int index = next.ring * width + next.slot;
            // A slot read before in this search led to a member already found or to none, as it would again.
            if (read[index] == search) continue;
            read[index] = search;
            const MatchLane& lane = lanes[index];
            if (!lane.member || lane.color != color) continue;
            if (top == room) {
                room *= 2;
                m_matchStack.resize(room);
                steps = m_matchStack.data();
            }
            steps[top++] = {index, next.y, from.depth + 1};
            matchList.push_back(lane.member);
            lane.member->m_matchDepth = from.depth + 1;
        }
    }
    return true;
}

bool BubbleFinder::MarkConnectToWallBubble(BubbleEntity& startBubble, LevelData& levelData, int clampHeight) {
    GridSpaceDef* start = startBubble.m_gridSpace;
    if (!start) return false;
    const RowNeighbours::Rows& rows = levelData.gridList();
    Mark(*start);
    m_hangStack.push_back({start, nullptr});
    bool foundNeighbor = false;
    // Breadth first: what is marked does not depend on the order, and a wave front moving row by row
    // reads the records of a few rows at a time.
    for (std::size_t next = 0; next < m_hangStack.size(); ++next) {
        const auto [cell, hint] = m_hangStack[next];
        RowNeighbours::ForEach(rows, *cell, hint, [&](GridSpaceDef& around, RowNeighbours::Row& row) {
            foundNeighbor = true;
            // Rows above the clamp are marked, so they never fall, but not entered.
            if (Mark(around) && row.Y() <= clampHeight) m_hangStack.push_back({&around, &row});
        });
    }
    m_hangStack.clear();
    return foundNeighbor;
}

bool BubbleFinder::SearchTopRow(int& row) const {
    const GridSpaceVisibilityManager* visibility = m_gridSpaceUIVisibilityManager.get();
    if (!visibility) return false;
    const int top = visibility->m_topVisibleSpawnRowHeight();
    const int bottom = visibility->m_bottomSpawnRowHeight();
    constexpr int none = GridSpaceVisibilityManager::NO_RANGE;
    if (top < bottom || top == none || bottom == none) return false;
    if (visibility->m_visibleGridSpaceUIList().Count() == 0) return false;
    const int boardTop = m_gameLevel->m_levelData().m_topRowHeight();
    row = top + m_searchTopOffset < boardTop ? top + m_searchTopOffset : boardTop;
    // The measured band, not the visible range: that range is clipped to the board's rows, so once the
    // roof row itself is cleared the roof would drop out of view and hold the new top row as a roof.
    const int roofRow = m_gameLevel->m_roofPoint.y;
    if (!IsWheelMode() && visibility->m_curBottomVisibleHeight() <= roofRow &&
        roofRow <= visibility->m_curTopVisibleHeight())
        row = roofRow;
    return true;
}

void BubbleFinder::FloodFromHolders(int clampHeight) {
    if (!m_bubbleTracker) return;
    LevelData& store = m_gameLevel->m_levelData();
    for (BubbleType::Type holder :
         {BubbleType::GoldenStoneBubble, BubbleType::DragonShieldBubble, BubbleType::GhostBubble}) {
        const BubbleTracker::BubbleList* holders =
            m_bubbleTracker->GetBubbleListByType(BubbleTypeColor(holder));
        if (!holders) continue;
        for (const BubbleTracker::BubbleList::Node* node = holders->First(); node; node = node->Next()) {
            BubbleEntity* bubble = node->Value();
            if (bubble->m_gridSpace && !IsMarked(*bubble->m_gridSpace))
                MarkConnectToWallBubble(*bubble, store, clampHeight);
        }
    }
}

const BubbleFinder::BubbleList& BubbleFinder::FindHangBubbles() {
    _tmpStack_MagicBubble.clear();
    if (!m_gameLevel) return _tmpStack_MagicBubble;
    LevelData& store = m_gameLevel->m_levelData();
    int searchTop = 0;
    if (store.m_height() == 0 || !SearchTopRow(searchTop)) return _tmpStack_MagicBubble;
    ++_markSearchId;
    using Row = GridList<GridSpaceDef*>::Row;
    Row* roofRow = store.gridList().GetRowAt(searchTop);
    if (!IsWheelMode() && roofRow) {
        const auto cells = roofRow->RowData();
        for (int slot = roofRow->BufferStart(); slot < roofRow->BufferEnd(); ++slot) {
            BubbleEntity* bubble =
                BubbleGridSpaceExtension::GetBubbleEntity(cells[static_cast<std::size_t>(slot)]);
            BubbleEntity* head = bubble ? HeadBubble(*bubble) : nullptr;
            if (head && head->m_gridSpace && !IsMarked(*head->m_gridSpace))
                MarkConnectToWallBubble(*head, store, searchTop);
        }
    }
    FloodFromHolders(searchTop);
    for (Row* row = roofRow ? roofRow : store.gridList().FirstRow(); row;) {
        const auto cells = row->RowData();
        for (int slot = row->BufferStart(); slot < row->BufferEnd(); ++slot) {
            GridSpaceDef* cell = cells[static_cast<std::size_t>(slot)];
            if (!cell || !cell->IsGroupHead() || !Mark(*cell)) continue;
            BubbleEntity* bubble = BubbleGridSpaceExtension::GetBubbleEntity(cell);
            if (bubble && bubble->m_isAlive() && bubble->m_isAttachedToGrid)
                _tmpStack_MagicBubble.push_back(bubble);
        }
        Row::Node* next = row->rowNode.Next();
        row = next ? next->Value() : nullptr;
    }
    return _tmpStack_MagicBubble;
}

bool BubbleFinder::UpdateHangBubble() {
    FindHangBubbles();
    const bool anyFell = !_tmpStack_MagicBubble.empty();
    for (BubbleEntity* bubble : _tmpStack_MagicBubble)
        BubbleEntityExtension::OnBubbleHang(*bubble);
    _tmpStack_MagicBubble.clear();
    return anyFell;
}

bool BubbleFinder::VisitNeighbors(BubbleEntity& bubble, BubbleList* outList, bool needRender,
                                  bool needAlive) {
    GridSpaceDef* own = bubble.m_gridSpace;
    if (!own || !m_gameLevel) return false;
    const LevelData& store = m_gameLevel->m_levelData();
    ++_neighborSearchId;
    const int bodyCount = own->m_groupType == BubbleGroupType::Group_Pattern ? own->m_groupBodyCount() : 0;
    bool found = false;
    for (int i = -1; i < bodyCount; ++i) {
        const GridSpaceDef* around = i < 0 ? own : own->m_groupBody()[static_cast<std::size_t>(i)];
        for (HexPoint direction : HexPoint::MainDirections) {
            BubbleEntity* touching =
                BubbleGridSpaceExtension::GetBubbleEntity(store.GetItem(around->m_hexPoint() + direction));
            if (!touching || !touching->m_gridSpace) continue;
            GridSpaceDef& touchingCell = *touching->m_gridSpace;
            if (touchingCell.m_neighborSearchId == _neighborSearchId) continue;
            touchingCell.m_neighborSearchId = _neighborSearchId;
            BubbleEntity* head = HeadBubble(*touching);
            if (!head || head == &bubble || (needAlive && !head->m_isAlive()) ||
                (needRender && !head->m_bubbleGraphic))
                continue;
            if (head != touching && head->m_gridSpace->m_neighborSearchId == _neighborSearchId) continue;
            head->m_gridSpace->m_neighborSearchId = _neighborSearchId;
            if (!outList) return true;
            outList->push_back(head);
            found = true;
        }
    }
    return found;
}

void BubbleFinder::GetNeighborItem(BubbleEntity& bubble, BubbleList& outList, bool needRender,
                                   bool needAlive) {
    VisitNeighbors(bubble, &outList, needRender, needAlive);
}

bool BubbleFinder::HasNeighborItem(BubbleEntity& bubble, bool needRender, bool needAlive) {
    return VisitNeighbors(bubble, nullptr, needRender, needAlive);
}

bool BubbleFinder::IsValidPoint(HexPoint hp) const {
    if (!m_gameLevel) return false;
    const engine::Vector3 world = m_gameLevel->CubicToWorldPosition(hp);
    if (!m_gameLevel->m_playArea().Contains({world.x, world.y})) return false;
    if (m_levelScroll && world.y >= m_levelScroll->m_roofLimitedHeight()) return false;
    const Vector2Int offset = GameUtil::HexPointToOffsetPoint(hp);
    return (offset.x >= 0 && offset.x <= kLastColumn) ||
           (offset.x == kLastLongColumn && GameUtil::IsLongRow(offset.y));
}

void BubbleFinder::FindEmptyGrid(int maxNum, bool, List<HexPoint>& outList) {
    if (!m_gameLevel || !m_gridSpaceUIVisibilityManager) return;
    const LevelData& store = m_gameLevel->m_levelData();
    const GridSpaceVisibilityManager::ContainerList& shown =
        m_gridSpaceUIVisibilityManager->m_visibleGridSpaceUIList();
    if (store.m_height() == 0 || shown.Count() == 0) return;
    for (const GridSpaceContainer::Node* node = shown.First(); node; node = node->Next()) {
        const GridSpaceDef* cell = node->Value()->m_gridSpace;
        if (!cell) continue;
        for (HexPoint direction : HexPoint::MainDirections) {
            const HexPoint q = cell->m_hexPoint() + direction;
            if (!m_tmpIntHashSet.Add(q.GetHashCode()) || store.GetItem(q) || !IsValidPoint(q)) continue;
            outList.push_back(q);
            if (static_cast<int>(outList.size()) >= maxNum) {
                m_tmpIntHashSet.Clear();
                return;
            }
        }
    }
    m_tmpIntHashSet.Clear();
}

bool BubbleFinder::CanBeLava(BubbleEntity& candidate, bool requireActive) {
    if (!candidate.m_gridSpace || !Mark(*candidate.m_gridSpace)) return false;
    const bool usable = requireActive ? candidate.IsAttachedAndVisible() : candidate.m_isAlive();
    return usable && BubbleUtility::IsBubbleCanbeDestroyByLavaBubble(candidate.m_bubbleType());
}

void BubbleFinder::FindBubbleCanbeLava(BubbleEntity& lavalBubble, BubbleEntity* nextBubble,
                                       BubbleList& matchList, int maxCount, bool requireActive) {
    m_tmpStack_bubble.clear();
    ++_markSearchId;
    if (lavalBubble.m_gridSpace) Mark(*lavalBubble.m_gridSpace);
    BubbleEntity* start = &lavalBubble;
    if (nextBubble && CanBeLava(*nextBubble, requireActive)) {
        matchList.push_back(nextBubble);
        start = nextBubble;
    }
    m_tmpStack_bubble.push_back(start);
    BubbleList* candidates = ListPool<BubbleEntity*>::Get();
    bool full = static_cast<int>(matchList.size()) >= maxCount;
    while (!full && !m_tmpStack_bubble.empty()) {
        BubbleEntity* from = m_tmpStack_bubble.back();
        m_tmpStack_bubble.pop_back();
        GetNeighborItem(*from, *candidates, false, true);
        engine::Shuffle(*candidates);
        for (BubbleEntity* candidate : *candidates) {
            if (!CanBeLava(*candidate, requireActive)) continue;
            m_tmpStack_bubble.push_back(candidate);
            matchList.push_back(candidate);
            full = static_cast<int>(matchList.size()) >= maxCount;
            break;
        }
    }
    m_tmpStack_bubble.clear();
    ListPool<BubbleEntity*>::Release(candidates);
}

}  // namespace KelvoGame::Bubble
