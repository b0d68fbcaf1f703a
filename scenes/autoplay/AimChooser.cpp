/*
 * Scores the cells a shot could attach to and picks one of the best. Choose calls Score once per
 * cell; Score joins the colour group from GroupAt, the falls from CountDrops and the shields from
 * ShieldsBroken. The work lists are members that each search empties before use, so an instance
 * handles one question at a time.
 */
#include "scenes/autoplay/AimChooser.h"

#include <algorithm>

#include "board/BubbleEntity.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GameLevel.h"
#include "board/GridSpaceDef.h"
#include "board/LevelData.h"
#include "core/GridList.h"
#include "engine/runtime/Random.h"

namespace KelvoGame::Bubble::AutoPlay {

namespace {

constexpr BubbleType::Type kHolders[] = {BubbleType::GoldenStoneBubble, BubbleType::DragonShieldBubble,
                                         BubbleType::GhostBubble};

bool IsHolder(const BubbleEntity& bubble) {
    return std::ranges::find(kHolders, bubble.m_bubbleType()) != std::end(kHolders);
}

}  // namespace

// The shared test for a bubble that takes part: alive, attached and with a grid space. Null is
// allowed and does not count.
bool AimChooser::Counts(const BubbleEntity* bubble) {
    return bubble && bubble->m_isAlive() && bubble->m_isAttachedToGrid && bubble->m_gridSpace;
}

// Goes through the group head, so any cell of a bubble that covers several gives the same entity.
// Null when the cell has no record.
BubbleEntity* AimChooser::HeadAt(HexPoint cell) const {
    const GridSpaceDef* record = m_level.m_levelData().GetItem(cell);
    return record ? BubbleGridSpaceExtension::GetBubbleEntity(record->m_groupHead()) : nullptr;
}

// Gathers the matches around the cell without placing the shot. Two neighbours may belong to one
// group, hence the tests against m_group. The returned list is the member itself and holds until
// the next call.
const std::vector<BubbleEntity*>& AimChooser::GroupAt(const BubbleEntity& shot, HexPoint cell) {
    m_group.clear();
    for (HexPoint direction : HexPoint::MainDirections) {
        BubbleEntity* touching = HeadAt(cell + direction);
        if (!Counts(touching) || !touching->IsAttachedAndVisible() ||
            !m_finder.RegularBubbleMatch(shot, *touching) ||
            std::ranges::find(m_group, touching) != m_group.end())
            continue;
        // The search starts only from a plain coloured bubble; a chameleon joins as itself.
        if (touching->m_bubbleType() != BubbleType::RegularBubble) {
            m_group.push_back(touching);
            continue;
        }
        m_matchList.clear();
        m_finder.FindMatchBubble(*touching, m_matchList);
        for (BubbleEntity* member : m_matchList)
            if (std::ranges::find(m_group, member) == m_group.end()) m_group.push_back(member);
    }
    return m_group;
}

// Inserting into m_held doubles as the visited mark: a bubble enters m_open once, which ends the
// flood even where bubbles touch in a ring.
void AimChooser::Reach(BubbleEntity* bubble) {
    if (Counts(bubble) && !m_gone.contains(bubble) && m_held.insert(bubble).second) m_open.push_back(bubble);
}

// Floods outward from the supports through the bubbles that stay; what the flood does not reach
// would fall. With 40 staying and 37 held the answer is 3.
int AimChooser::CountDrops(const std::vector<BubbleEntity*>& popped) {
    m_gone.clear();
    m_gone.insert(popped.begin(), popped.end());
    m_staying.clear();
    m_held.clear();
    m_open.clear();
    LevelData& store = m_level.m_levelData();
    const int roofRow = store.m_topRowHeight();
    using Row = GridList<GridSpaceDef*>::Row;
    for (Row* row = store.gridList().FirstRow(); row;) {
        const auto cells = row->RowData();
        for (int slot = row->BufferStart(); slot < row->BufferEnd(); ++slot) {
            BubbleEntity* bubble =
                BubbleGridSpaceExtension::GetBubbleEntity(cells[static_cast<std::size_t>(slot)]);
            // A bubble covering several cells comes up once per cell; the insert lets it through
            // the first time only.
            if (!Counts(bubble) || m_gone.contains(bubble) || !m_staying.insert(bubble).second) continue;
            if (row->Y() == roofRow || IsHolder(*bubble)) Reach(bubble);
        }
        Row::Node* next = row->rowNode.Next();
        row = next ? next->Value() : nullptr;
    }
    while (!m_open.empty()) {
        BubbleEntity* bubble = m_open.back();
        m_open.pop_back();
        const GridSpaceDef* head = bubble->m_gridSpace;
        // Index -1 stands for the head and 0 onward for the body cells, so a large bubble passes
        // support on from each cell it covers.
        for (int i = -1; i < head->m_groupBodyCount(); ++i) {
            const GridSpaceDef* part = i < 0 ? head : head->m_groupBody()[static_cast<std::size_t>(i)];
            for (HexPoint direction : HexPoint::MainDirections)
                Reach(HeadAt(part->m_hexPoint() + direction));
        }
    }
    return static_cast<int>(m_staying.size() - m_held.size());
}

int AimChooser::ShieldsBroken(const BubbleEntity& shot, HexPoint cell) const {
    int shields = 0;
    for (HexPoint direction : HexPoint::MainDirections) {
        const BubbleEntity* touching = HeadAt(cell + direction);
        shields += Counts(touching) && touching->m_bubbleType() == BubbleType::DragonShieldBubble &&
                           touching->m_bubbleColor == shot.m_bubbleColor
                       ? 1
                       : 0;
    }
    return shields;
}

// Two joined bubbles and three falling give 1000 + 20 + 45 = 1065. One joined bubble gives 10, or
// 2010 if the shot also touches a shield of its colour, so a shield outranks a plain pop of that
// size.
int AimChooser::Score(const BubbleEntity& shot, HexPoint cell) {
    const std::vector<BubbleEntity*>& group = GroupAt(shot, cell);
    const int joined = static_cast<int>(group.size());
    const int shields = kShieldScore * ShieldsBroken(shot, cell);
    // The shot itself is the third bubble of a group of three.
    if (joined + 1 < 3) return shields + kTouchScore * joined;
    return shields + kPopScore + kPoppedBubbleScore * joined + kDroppedBubbleScore * CountDrops(group);
}

std::optional<AimChooser::Candidate> AimChooser::Choose(const BubbleEntity& shot,
                                                        const std::vector<Candidate>& candidates) {
    m_scoreByCell.clear();
    m_best.clear();
    int best = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Many directions end in the same cell, so its score is worked out once per call. The
        // cache is emptied at the start because scores belong to one shot.
        auto [found, isNew] = m_scoreByCell.try_emplace(candidates[i].cell, 0);
        if (isNew) found->second = Score(shot, candidates[i].cell);
        const int score = found->second;
        if (m_best.empty() || score > best) {
            best = score;
            m_best.clear();
        }
        // Indexes of directions are kept, not cells: among equals, a cell reached by three of four
        // directions is drawn three times in four.
        if (score == best) m_best.push_back(i);
    }
    m_bestScoreValue = best;
    if (m_best.empty()) return std::nullopt;
    return candidates[m_best[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(m_best.size())))]];
}

}  // namespace KelvoGame::Bubble::AutoPlay
