/*
 * Checks a level definition, or the header that lists levels and episodes, against the rules of
 * the board and the game, and returns what breaks them as a list of LevelProblem; an empty list
 * means no rule was broken. A level goes through LevelCheck, whose passes build up two shared
 * tables, the mapped colours and the owner of each occupied cell, that later passes read, so their
 * order matters. The header goes through CheckHeader, which walks the levels and then the
 * episodes, with stricter price rules for shipping. ValidateHeaderEntry compares a level with its
 * entry in the header. Checking goes on after a problem, so one run can report many.
 */
#include "board/LevelValidator.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "board/BubbleUtility.h"
#include "board/HexPoint.h"
#include "board/LevelBubbleRules.h"
#include "core/GameUtil.h"

namespace KelvoGame::Bubble {

namespace {

constexpr int32_t kAllAttributes = 63;  // Ice 1 up to AttachedAnimal 32

// Streams the parts one after another into one string. Callers cast most enum values to int32_t
// first so that the message shows the number as it stands in the file.
template <typename... Args>
std::string Text(Args&&... args) {
    std::ostringstream os;
    (os << ... << args);
    return os.str();
}

// Indexed("bubbleList", 3) gives "bubbleList[3]"; the result can be passed in again as a prefix
// for a nested list.
std::string Indexed(std::string_view list, size_t index) {
    return Text(list, '[', index, ']');
}

std::string CellText(Vector2Int cell) {
    return Text('(', cell.x, ", ", cell.y, ')');
}

bool Has(BubbleAttrFlagType attr, BubbleAttrFlagType bit) {
    return (attr & bit) != BubbleAttrFlagType::None;
}

// An animal is recognised by its bubble type or by the attribute on a bubble of another type.
// CheckGoal needs both here, but asks BubbleUtility::IsAnimalType where only the type matters.
bool IsAnimal(const BubbleDefinition& bubble) {
    return bubble.type == BubbleType::Grid1AnimalBubble || bubble.type == BubbleType::Grid3AnimalBubble ||
           bubble.type == BubbleType::Grid7AnimalBubble ||
           Has(bubble.attr, BubbleAttrFlagType::AttachedAnimal);
}

// Who sits on a cell, for messages and for the rules that care about multi-cell bubbles.
struct CellOwner {
    // The path of the entry that claimed the cell, such as "bubbleList[3]" or
    // "windMillDefinitionList[0].brotherList[1]". CheckSupport also uses it to report an entry
    // once.
    std::string field;
    // True when the bubble covers more than one cell. Windmill cells are entered with false.
    bool pattern = false;
};

// Collects problems that share one "where" text, so that the checks pass only the field and the
// message parts.
class Report {
public:
    explicit Report(std::string where) : m_where(std::move(where)) {}

    template <typename... Args>
    void Add(std::string field, Args&&... message) {
        m_problems.push_back({m_where, std::move(field), Text(std::forward<Args>(message)...)});
    }
    // Moves the list out, so it is called once, after the last Add.
    std::vector<LevelProblem> Take() { return std::move(m_problems); }

private:
    std::string m_where;
    std::vector<LevelProblem> m_problems;
};

// Holds the state of one check of one level. It keeps a reference to the level, which must outlive
// it; ValidateLevel builds it and runs it within a single expression.
class LevelCheck {
public:
    LevelCheck(int levelName, const LevelItemFullDefinition& level)
        : m_level(level), m_levelName(levelName), m_report(Text("level ", levelName)) {}

    // CheckColors has to come before the bubbles, which look up m_mapped, and the bubbles before
    // the windmills, whose rings must not hold multi-cell bubbles. The goal, support and row
    // checks need m_owners filled by both. Run works once per object, since it ends by moving the
    // problems out.
    std::vector<LevelProblem> Run() {
        CheckNumbers();
        CheckStars();
        CheckColors();
        CheckItems();
        for (size_t i = 0; i < m_level.bubbleList.size(); ++i)
            CheckBubble(i);
        for (size_t w = 0; w < m_level.windMillDefinitionList.size(); ++w)
            CheckWindmill(w);
        CheckGoal();
        CheckSupport();
        CheckRows();
        return m_report.Take();
    }

private:
    // The goal stands for the mode here, so this has to agree with ModeOf, which maps SaveGhost to
    // WHEEL.
    bool IsWheel() const { return m_level.m_targetType == TargetType::SaveGhost; }

    void CheckNumbers() {
        if (m_level.m_levelName != m_levelName)
            m_report.Add("m_levelName", "is ", m_level.m_levelName, " in the file of level ", m_levelName);
        if (m_level.queue <= 0)
            m_report.Add("queue", "a level needs at least one shot, found ", m_level.queue);
        if (m_level.randomColors < 1 || m_level.randomColors > BubbleColor::MAX_BUBBLE_COLOR)
            m_report.Add("randomColors", "must be 1 to 7 colours, found ", m_level.randomColors);
        if (m_level.m_episodeName < 1)
            m_report.Add("m_episodeName", "must name an episode (1 or more), found ", m_level.m_episodeName);
        // ModeOf has no mode for None or for an unknown number, so both are reported here.
        if (!LevelValidator::ModeOf(m_level.m_targetType)) {
            m_report.Add("m_targetType", static_cast<int32_t>(m_level.m_targetType),
                         " is no goal (1 SaveGhost, 2 DestroyDevil, 3 SaveAnimal, 4 Collection)");
        }
    }

    void CheckStars() {
        const std::vector<int>& stars = m_level.starLevel;
        // The size is tested first because the next branch indexes three elements. Equal
        // thresholds fail too: 100, 100, 300 is reported.
        if (stars.size() != 3) {
            m_report.Add("starLevel", "needs three score thresholds, found ", stars.size());
        } else if (stars[0] <= 0 || stars[0] >= stars[1] || stars[1] >= stars[2]) {
            m_report.Add("starLevel", "thresholds must be positive and rise, found ", stars[0], ", ",
                         stars[1], ", ", stars[2]);
        }
    }

    // Checks usedColors and works out the logical colours that get a real colour before the first
    // bubble is read: those of usedColors, then 1, 2, 3 ... up to randomColors colours.
    void CheckColors() {
        for (size_t i = 0; i < m_level.usedColors.size(); ++i) {
            const BubbleColor::Color color = m_level.usedColors[i];
            // A colour out of range is reported but not put into m_mapped, so it takes none of the
            // level's colour slots.
            if (color < BubbleColor::StartColor || color > BubbleColor::EndColor) {
                m_report.Add(Indexed("usedColors", i), "colour ", static_cast<int32_t>(color),
                             " is not a real colour 1-7");
            } else if (!m_mapped.insert(color).second) {
                m_report.Add(Indexed("usedColors", i), "colour ", static_cast<int32_t>(color),
                             " is listed twice");
            }
        }
        // A usedColors list longer than randomColors wins, so its colours all stay mapped. The
        // upper clamp also makes the loop below end: there are only MAX_BUBBLE_COLOR different
        // colours to insert, and a larger randomColors could never be reached.
        const int wanted = std::clamp(std::max<int>(m_level.randomColors, static_cast<int>(m_mapped.size())),
                                      0, static_cast<int>(BubbleColor::MAX_BUBBLE_COLOR));
        // With usedColors 3 and 5 and randomColors 4, the loop adds 1 and 2 and stops at {1, 2, 3,
        // 5}. Inserting a colour that is already there leaves the size alone, so the loop just
        // moves on to the next one.
        for (int color = BubbleColor::StartColor; static_cast<int>(m_mapped.size()) < wanted; ++color)
            m_mapped.insert(static_cast<BubbleColor::Color>(color));
    }

    void CheckItems() {
        if (m_level.m_gameItems.empty()) m_report.Add("m_gameItems", "the start popup would offer no item");
        for (size_t i = 0; i < m_level.m_gameItems.size(); ++i) {
            const GameItem::Type item = m_level.m_gameItems[i];
            // None and End are both exclusive bounds, so an item kind added between them is
            // accepted without a change here.
            if (item <= GameItem::None || item >= GameItem::End)
                m_report.Add(Indexed("m_gameItems", i), static_cast<int32_t>(item), " is no item");
        }
    }

    void CheckBubble(size_t index) {
        const BubbleDefinition& bubble = m_level.bubbleList[index];
        const std::string field = Indexed("bubbleList", index);
        // A kind that cannot be placed is reported, but its cells are still entered below, so that
        // neighbours resting on it do not bring up further problems of their own.
        if (!LevelBubbleRules::IsPlaceable(bubble.type)) {
            m_report.Add(
                field + ".type", BubbleType::TypeToName(bubble.type), " is not a kind a level can place",
                bubble.type == BubbleType::WindMillBubble ? " (windmills come from windMillDefinitionList)"
                                                          : "");
        }
        CheckBubbleColor(bubble, field);
        CheckBubbleAttr(bubble, field);
        const std::vector<Vector2Int> cells = LevelBubbleRules::CoveredCells(bubble);
        const bool pattern = cells.size() > 1;
        for (size_t k = 0; k < cells.size(); ++k) {
            const char* part = k == 0 ? "cell " : "cell covered by its pattern ";
            // A cell off the board is left out of m_owners, so the later passes work only with
            // cells that passed this test.
            if (!CheckOnBoard(field + ".pos", part, cells[k])) continue;
            // try_emplace leaves an existing entry alone: the first claimant keeps the cell, and
            // the later one is reported with the first one's field in the message.
            const auto [owner, added] = m_owners.try_emplace(Key(cells[k]), CellOwner{field, pattern});
            if (!added) {
                m_report.Add(field + ".pos", part, CellText(cells[k]), " is already taken by ",
                             owner->second.field);
            }
        }
    }

    // Reports at most one colour problem per bubble. The range test comes first, so the later
    // branches see only 0 to 7. A RandomBubble without a colour passes, and so does a
    // RegularBubble without one if it carries Tint.
    void CheckBubbleColor(const BubbleDefinition& bubble, const std::string& field) {
        const int32_t color = bubble.color;
        if (color < BubbleColor::None || color > BubbleColor::MAX_BUBBLE_COLOR) {
            m_report.Add(field + ".color", "colour ", color, " is out of range 0-7");
        } else if (bubble.type == BubbleType::RandomBubble && bubble.color != BubbleColor::None &&
                   !m_mapped.contains(bubble.color)) {
            m_report.Add(field + ".color", "logical colour ", color, " is not among the level's ",
                         m_mapped.size(), " mapped colours: it would add a colour beyond randomColors");
        } else if (bubble.type == BubbleType::RegularBubble && bubble.color == BubbleColor::None &&
                   !Has(bubble.attr, BubbleAttrFlagType::Tint)) {
            m_report.Add(field + ".color", "a RegularBubble keeps its colour as written and has none");
        }
    }

    void CheckBubbleAttr(const BubbleDefinition& bubble, const std::string& field) {
        const int32_t bits = static_cast<int32_t>(bubble.attr);
        // Masking out the known bits leaves the unknown ones: an attr of 70 is 64 + 4 + 2, and the
        // message names 64.
        if ((bits & ~kAllAttributes) != 0) {
            // Placement is judged by the type the bubble loads as, not the one written in the
            // file, so a kind that turns into a regular bubble may carry attributes.
            m_report.Add(field + ".attr", "bits ", bits & ~kAllAttributes, " are no attribute");
        } else if (bits != 0 && LevelBubbleRules::SpawnedType(bubble.type) != BubbleType::RegularBubble) {
            m_report.Add(field + ".attr", "attributes ", bits,
                         " belong on bubbles that load as regular ones, not on ",
                         BubbleType::TypeToName(bubble.type));
        }
    }

    // Enters the windmill's own cells in m_owners before looking at its ring. Ring cells are not
    // entered: they may be empty or hold bubbles that are already listed.
    void CheckWindmill(size_t index) {
        const LevelItemFullDefinition::WindMillDefinition& windmill = m_level.windMillDefinitionList[index];
        const std::string field = Indexed("windMillDefinitionList", index);
        if (windmill.brotherList.empty())
            m_report.Add(field + ".brotherList", "an empty windmill has no cell");
        for (size_t k = 0; k < windmill.brotherList.size(); ++k) {
            const Vector2Int cell = windmill.brotherList[k];
            const std::string brother = Indexed(field + ".brotherList", k);
            // A brother cell that is off the board is not entered, but the ring tests below still
            // compare against the whole brotherList.
            if (!CheckOnBoard(brother, "cell ", cell)) continue;
            const auto [owner, added] = m_owners.try_emplace(Key(cell), CellOwner{brother, false});
            if (!added) m_report.Add(brother, "cell ", CellText(cell), " is also ", owner->second.field);
        }
        const std::vector<Vector2Int>& ring = windmill.neighbourChainList;
        if (ring.empty()) m_report.Add(field + ".neighbourChainList", "the windmill has no ring to turn");
        for (size_t k = 0; k < ring.size(); ++k)
            CheckRingCell(windmill, Indexed(field + ".neighbourChainList", k), k);
    }

    // The chain of tests gives at most one problem about the cell's place in the ring, with the
    // more basic cause first; the multi-cell test after it is separate and can add a second.
    void CheckRingCell(const LevelItemFullDefinition::WindMillDefinition& windmill, const std::string& field,
                       size_t k) {
        const std::vector<Vector2Int>& ring = windmill.neighbourChainList;
        const Vector2Int cell = ring[k];
        if (!CheckOnBoard(field, "cell ", cell)) return;
        const auto isCell = [cell](Vector2Int other) { return other == cell; };
        const auto touches = [cell](Vector2Int other) {
            return LevelBubbleRules::AreNeighbours(cell, other);
        };
        // The index wraps, so the last cell is compared with the first and the ring has to close.
        // In a ring of 5, k = 4 looks at cell 0.
        const Vector2Int next = ring[(k + 1) % ring.size()];
        if (std::any_of(windmill.brotherList.begin(), windmill.brotherList.end(), isCell)) {
            m_report.Add(field, "cell ", CellText(cell), " is a cell of the windmill itself");
        } else if (std::any_of(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(k), isCell)) {
            // Only earlier entries are searched, so a repeated cell is reported at its second
            // place and not at its first.
            m_report.Add(field, "cell ", CellText(cell), " is in the ring twice");
        } else if (std::none_of(windmill.brotherList.begin(), windmill.brotherList.end(), touches)) {
            // A ring of one cell has itself as its next cell, hence the size test before the
            // neighbour test.
            m_report.Add(field, "cell ", CellText(cell), " does not touch the windmill");
        } else if (ring.size() > 1 && !LevelBubbleRules::AreNeighbours(cell, next)) {
            m_report.Add(field, "cell ", CellText(cell), " does not touch the next ring cell ",
                         CellText(next), ": the ring is not in ring order");
        }
        // An empty ring cell has no owner and passes. The bubbles are all entered by now, so a
        // pattern is found whichever of its cells lies in the ring.
        const auto owner = m_owners.find(Key(cell));
        if (owner != m_owners.end() && owner->second.pattern) {
            m_report.Add(field, "cell ", CellText(cell), " holds part of ", owner->second.field,
                         ", a multi-cell bubble that a ring cannot move");
        }
    }

    // The goal is reachable only when the things it counts are on the board, and only its own goal
    // counts them: a rescued animal or a freed ghost counts for whatever goal the level has.
    void CheckGoal() {
        // One walk over the bubbles gathers what the switch below needs to know about the whole
        // level, and reports on the way what is wrong with a single bubble for this goal.
        const TargetType goal = m_level.m_targetType;
        bool coversRoof = false;
        bool hasAttachedAnimal = false;
        bool hasGhost = false;
        bool hasShield = false;
        for (size_t i = 0; i < m_level.bubbleList.size(); ++i) {
            const BubbleDefinition& bubble = m_level.bubbleList[i];
            const std::string field = Indexed("bubbleList", i);
            const bool regular = LevelBubbleRules::SpawnedType(bubble.type) == BubbleType::RegularBubble;
            // Only the bubble's own position is compared with the roof row, and only for bubbles
            // that load as regular ones.
            coversRoof = coversRoof || (regular && bubble.pos.y == m_level.roofPositionY);
            hasAttachedAnimal = hasAttachedAnimal || Has(bubble.attr, BubbleAttrFlagType::AttachedAnimal);
            hasShield = hasShield || bubble.type == BubbleType::DragonShieldBubble;
            if (bubble.type == BubbleType::GhostBubble) {
                hasGhost = true;
                if (goal != TargetType::SaveGhost) {
                    m_report.Add(field + ".type",
                                 "a GhostBubble is freed only in a SaveGhost level, this is ",
                                 GoalName(goal));
                } else if (!TouchesABubble(bubble.pos)) {
                    m_report.Add(field + ".pos", "the ghost at ", CellText(bubble.pos),
                                 " touches no bubble, so clearing its neighbours can never free it");
                }
            }
            // The first branch covers animals by type or attribute under goals that would count
            // them wrongly; the second covers animals by type under SaveAnimal, which would not
            // count them at all.
            if (IsAnimal(bubble) && (goal == TargetType::SaveGhost || goal == TargetType::DestroyDevil)) {
                m_report.Add(field, "a rescued animal would count for the ", GoalName(goal), " goal");
            } else if (goal == TargetType::SaveAnimal && BubbleUtility::IsAnimalType(bubble.type)) {
                m_report.Add(field + ".type", BubbleType::TypeToName(bubble.type),
                             " is rescued but not counted by the SaveAnimal goal, which counts the "
                             "AttachedAnimal attribute");
            }
        }
        switch (goal) {
            case TargetType::Collection:
                if (!GameUtil::IsLongRow(m_level.roofPositionY)) {
                    m_report.Add("roofPositionY", "row ", m_level.roofPositionY,
                                 " is a short row; the 11 diamonds need an even roof row");
                }
                if (!coversRoof) {
                    m_report.Add("bubbleList", "no regular bubble covers the roof row ",
                                 m_level.roofPositionY, ", so no diamond is ever uncovered");
                }
                break;
            case TargetType::SaveAnimal:
                if (!hasAttachedAnimal)
                    m_report.Add("bubbleList",
                                 "no bubble carries the AttachedAnimal attribute (32): nothing to save");
                break;
            case TargetType::SaveGhost:
                if (!hasGhost) m_report.Add("bubbleList", "a SaveGhost level needs a GhostBubble");
                // Called for its report only. The pivot matters just for the wheel, so other goals
                // may leave it anywhere.
                CheckOnBoard("pivotPoint", "the wheel's centre ", m_level.pivotPoint);
                break;
            case TargetType::DestroyDevil:
                if (!hasShield)
                    m_report.Add("bubbleList",
                                 "a DestroyDevil level needs a DragonShieldBubble for the dragon");
                break;
            // An unknown goal has already been reported by CheckNumbers.
            default:
                break;
        }
    }

    // Outside the wheel the roof row holds what hangs from it; holders hold in every mode. Whatever
    // hangs from neither would fall at the first turn, before the player has done anything.
    void CheckSupport() {
        // A flood fill: held has the cells known to be supported, open those whose neighbours are
        // still to be visited.
        std::set<std::pair<int, int>> held;
        std::vector<Vector2Int> open;
        const auto hold = [&](Vector2Int cell) {
            // A cell enters open only if it is occupied and was not held before. Each cell is
            // therefore visited at most once, which is what ends the loop below.
            if (m_owners.contains(Key(cell)) && held.insert(Key(cell)).second) open.push_back(cell);
        };
        // The wheel has no roof that holds bubbles, so there the fill starts from holders alone.
        if (!IsWheel()) {
            for (const auto& [cell, owner] : m_owners) {
                if (cell.second == m_level.roofPositionY) hold({cell.first, cell.second});
            }
        }
        for (const BubbleDefinition& bubble : m_level.bubbleList) {
            if (!LevelBubbleRules::IsHolder(bubble.type)) continue;
            // Every cell of a multi-cell holder is a starting point, so bubbles touching any part
            // of it count as held.
            for (Vector2Int cell : LevelBubbleRules::CoveredCells(bubble))
                hold(cell);
        }
        while (!open.empty()) {
            // Neighbours are found in hex coordinates, where a direction is the same step in every
            // row, and turned back into column and row for the lookup. The order of visits does
            // not affect the result.
            const HexPoint from = GameUtil::OffsetPointToHexPoint(open.back());
            open.pop_back();
            for (HexPoint step : HexPoint::MainDirections)
                hold(GameUtil::HexPointToOffsetPoint(from + step));
        }
        // With the roof at row 10 and bubbles in rows 10 and 9 that touch, a lone bubble in row 7
        // is left over and reported.
        std::set<std::string> reported;
        for (const auto& [cell, owner] : m_owners) {
            // A held cell is skipped before its field is noted. The set then keeps a multi-cell
            // bubble from being reported once per cell, while each brother cell of a windmill has
            // its own field and its own report.
            if (held.contains(cell) || !reported.insert(owner.field).second) continue;
            m_report.Add(owner.field, "the bubble at ", CellText({cell.first, cell.second}),
                         IsWheel() ? " is not connected to a ghost, golden stone or dragon shield"
                                   : " is not connected to the roof row or a holder",
                         ", so it would fall at once");
        }
    }

    // Reads m_owners, so it gives a true answer only after all bubbles and windmills have been
    // entered.
    bool TouchesABubble(Vector2Int cell) const {
        const HexPoint from = GameUtil::OffsetPointToHexPoint(cell);
        return std::any_of(HexPoint::MainDirections.begin(), HexPoint::MainDirections.end(),
                           [&](HexPoint step) {
                               return m_owners.contains(Key(GameUtil::HexPointToOffsetPoint(from + step)));
                           });
    }

    // The roof within the rows a board can span, the lowest row where the board starts.
    void CheckRows() {
        const int roof = m_level.roofPositionY;
        if (roof < 0 || roof >= LevelBubbleRules::kMaxRows) {
            m_report.Add("roofPositionY", "row ", roof, " is outside the board: the roof row lies from 0 to ",
                         LevelBubbleRules::kMaxRows - 1);
        }
        // Without this return, min_element would give the end iterator for an empty map, which
        // must not be dereferenced.
        if (m_owners.empty()) return;
        const int lowest =
            std::min_element(m_owners.begin(), m_owners.end(), [](const auto& a, const auto& b) {
                // The map is sorted by column first, so its first entry need not be in the lowest
                // row and the rows have to be compared.
                return a.first.second < b.first.second;
            })->first.second;
        if (lowest > LevelBubbleRules::kHighestBottomRow) {
            m_report.Add("bubbleList", "the lowest row is ", lowest,
                         "; the board is laid out from row 0, so its ",
                         "lowest row must be 0 or 1 or the board is not where it is shown");
        }
    }

    // A cell is on the board within the columns of its row and within the rows from the roof down to
    // row 0.
    bool CheckOnBoard(const std::string& field, const char* what, Vector2Int cell) {
        // Reports the first limit that the cell breaks and returns false; true means that nothing
        // was added. Callers use the result to keep bad cells out of m_owners.
        const int roof = m_level.roofPositionY;
        if (!LevelBubbleRules::IsOnBoard(cell)) {
            m_report.Add(field, what, CellText(cell), " is outside the board: row ", cell.y,
                         " has columns 0-",
                         GameUtil::IsLongRow(cell.y) ? LevelBubbleRules::kLongRowCells - 1
                                                     : LevelBubbleRules::kLongRowCells - 2);
        } else if (cell.y > roof) {
            m_report.Add(field, what, CellText(cell), " is outside the board: above the roof row ", roof);
        } else if (int64_t{roof} - cell.y >= LevelBubbleRules::kMaxRows) {
            m_report.Add(field, what, CellText(cell), " is outside the board: more than ",
                         LevelBubbleRules::kMaxRows, " rows below the roof row ", roof);
        } else if (cell.y < 0) {
            m_report.Add(field, what, CellText(cell), " is outside the board: below row 0");
        } else {
            return true;
        }
        return false;
    }

    // The pair supplies the ordering that std::map and std::set need, by column and then by row.
    static std::pair<int, int> Key(Vector2Int cell) { return {cell.x, cell.y}; }

    const LevelItemFullDefinition& m_level;
    int m_levelName;
    Report m_report;
    // The logical colours with a real colour before any bubble is read; filled by CheckColors and
    // read by CheckBubbleColor.
    std::set<BubbleColor::Color> m_mapped;
    std::map<std::pair<int, int>, CellOwner> m_owners;  // (column, row) -> what sits there
};

// Whether the shipping rules apply on top of what the game needs to run the header.
enum class HeaderRules { Layout, Shipping };

// Walks the episodes in order and checks that their ranges cover levels 1 to levelCount one after
// another. Each range excludes its end, so an episode's end is also the start expected of the
// next.
void CheckEpisodes(const LevelHeaderAsset& header, HeaderRules rules, Report& report) {
    const int levelCount = static_cast<int>(header.m_levels.size());
    if (header.m_episodes.empty()) report.Add("m_episodes", "the header lists no episode");
    int expectedStart = 1;
    for (size_t e = 0; e < header.m_episodes.size(); ++e) {
        const EpisodeDefinition& episode = header.m_episodes[e];
        const std::string field = Indexed("m_episodes", e);
        const int number = static_cast<int>(e) + 1;
        if (episode.m_episodeName != number)
            report.Add(field + ".m_episodeName", "is ", episode.m_episodeName,
                       ", its position makes it episode ", number);
        // The range test comes first, so a start outside the header is reported as such and not
        // also as a gap.
        if (episode.m_levelNameStart < 1 || episode.m_levelNameStart > levelCount) {
            report.Add(field + ".m_levelNameStart", "names level ", episode.m_levelNameStart,
                       ", which the header does not have (levels 1-", levelCount, ")");
        } else if (episode.m_levelNameStart != expectedStart) {
            report.Add(field + ".m_levelNameStart", "is ", episode.m_levelNameStart, ", expected ",
                       expectedStart, ": episodes follow each other without gap or overlap");
        }
        if (episode.GetLevelCount() < 1) {
            report.Add(field + ".m_levelNameEnd", "the range ", episode.m_levelNameStart, " to ",
                       episode.m_levelNameEnd, " (end excluded) holds no level");
        } else if (episode.m_levelNameEnd - 1 > levelCount) {
            report.Add(field + ".m_levelNameEnd", "the range ends at level ", episode.m_levelNameEnd - 1,
                       ", which the header does not have (levels 1-", levelCount, ")");
        }
        if (episode.m_coinToUnlock < 0 || episode.m_timeToUnlock < 0) {
            // Coins and time share one report, under the coin field even when only the time is at
            // fault. The layout rules accept a positive price; the shipping rules want both to be
            // 0.
            report.Add(field + ".m_coinToUnlock", "costs ", episode.m_coinToUnlock, " coins and ",
                       episode.m_timeToUnlock, " time; a price cannot be negative");
        } else if (rules == HeaderRules::Shipping &&
                   (episode.m_coinToUnlock != 0 || episode.m_timeToUnlock != 0)) {
            report.Add(field + ".m_coinToUnlock", "costs ", episode.m_coinToUnlock, " coins and ",
                       episode.m_timeToUnlock, " time; an episode with a price can never be unlocked");
        }
        if (rules == HeaderRules::Shipping && episode.m_isTBC)
            report.Add(field + ".m_isTBC", "a to-be-continued episode can never be unlocked");
        // Taken from the end as written even if this episode was reported, so the next one is
        // measured against its actual neighbour.
        expectedStart = episode.m_levelNameEnd;
    }
    // With episodes 1 to 21 and 21 to 41, expectedStart ends at 41: 40 levels are covered, while
    // 45 leave 41 to 45 over. An empty episode list has its own report above.
    if (!header.m_episodes.empty() && expectedStart <= levelCount) {
        report.Add("m_episodes", "levels ", expectedStart, " to ", levelCount, " belong to no episode");
    }
}

// The episode whose range holds the level, or 0.
int EpisodeOf(const LevelHeaderAsset& header, int levelName) {
    for (size_t e = 0; e < header.m_episodes.size(); ++e) {
        const EpisodeDefinition& episode = header.m_episodes[e];
        // If ranges overlap, the first episode that matches wins. The result is the episode's
        // position counted from 1, not its stored m_episodeName.
        if (levelName >= episode.m_levelNameStart && levelName < episode.m_levelNameEnd)
            return static_cast<int>(e) + 1;
    }
    return 0;
}

// Numbers levels by their position, counted from 1, and compares the stored names with that. The
// layout and shipping variants differ only in the price and to-be-continued rules.
std::vector<LevelProblem> CheckHeader(const LevelHeaderAsset& header, HeaderRules rules) {
    Report report("level header");
    if (header.m_levels.empty()) report.Add("m_levels", "the header lists no level");
    for (size_t i = 0; i < header.m_levels.size(); ++i) {
        const LevelItemDefinition& level = header.m_levels[i];
        const std::string field = Indexed("m_levels", i);
        const int number = static_cast<int>(i) + 1;
        if (level.m_levelName != number)
            report.Add(field + ".m_levelName", "is ", level.m_levelName, ", its position makes it level ",
                       number);
        if (level.m_coinToUnlock < 0 || level.m_timeToUnlock < 0) {
            report.Add(field + ".m_coinToUnlock", "costs ", level.m_coinToUnlock, " coins and ",
                       level.m_timeToUnlock, " time; a price cannot be negative");
        } else if (rules == HeaderRules::Shipping &&
                   (level.m_coinToUnlock != 0 || level.m_timeToUnlock != 0)) {
            report.Add(field + ".m_coinToUnlock", "costs ", level.m_coinToUnlock, " coins and ",
                       level.m_timeToUnlock, " time; shipped levels open by playing");
        }
        const GameModeType mode = level.m_mode;
        if (mode != GameModeType::CLASSIC && mode != GameModeType::WHEEL && mode != GameModeType::HIT)
            report.Add(field + ".m_mode", static_cast<int32_t>(mode), " is no game mode (1, 2 or 4)");
        const int episode = EpisodeOf(header, number);
        // A level in no episode gives 0 and is skipped here, since CheckEpisodes looks for
        // uncovered levels itself.
        if (episode != 0 && level.m_episodeName != episode) {
            report.Add(field + ".m_episodeName", "is ", level.m_episodeName, ", but level ", number,
                       " lies in episode ", episode);
        }
    }
    CheckEpisodes(header, rules, report);
    return report.Take();
}

}  // namespace

// Two goals share the classic mode, so a mode alone does not tell the goal. The empty result marks
// a value that is no goal, and callers must test for it.
std::optional<GameModeType> LevelValidator::ModeOf(TargetType target) {
    switch (target) {
        case TargetType::SaveGhost:
            return GameModeType::WHEEL;
        case TargetType::DestroyDevil:
            return GameModeType::HIT;
        case TargetType::SaveAnimal:
        case TargetType::Collection:
            return GameModeType::CLASSIC;
        default:
            return std::nullopt;
    }
}

std::vector<LevelProblem> LevelValidator::ValidateLevel(int levelName, const LevelItemFullDefinition& level) {
    return LevelCheck(levelName, level).Run();
}

std::vector<LevelProblem> LevelValidator::ValidateHeader(const LevelHeaderAsset& header) {
    return CheckHeader(header, HeaderRules::Shipping);
}

// Leaves out the shipping rules, so prices above 0 and to-be-continued episodes pass.
std::vector<LevelProblem> LevelValidator::ValidateHeaderLayout(const LevelHeaderAsset& header) {
    return CheckHeader(header, HeaderRules::Layout);
}

// Compares only what the level and its header entry both state, the episode and the mode; the
// contents of each are left to ValidateLevel and ValidateHeader.
std::vector<LevelProblem> LevelValidator::ValidateHeaderEntry(const LevelHeaderAsset& header, int levelName,
                                                              const LevelItemFullDefinition& level) {
    Report report(Text("level ", levelName));
    // Guards the index below: the return keeps a number outside 1 to the list's size from reaching
    // m_levels.
    if (levelName < 1 || levelName > static_cast<int>(header.m_levels.size())) {
        report.Add("m_levelName", "the header has no level ", levelName);
        return report.Take();
    }
    // The entry is found by position, so level 7 is at index 6; the entry's own m_levelName is not
    // looked at.
    const LevelItemDefinition& entry = header.m_levels[static_cast<size_t>(levelName) - 1];
    if (level.m_episodeName != entry.m_episodeName) {
        report.Add("m_episodeName", "is ", level.m_episodeName, ", the header puts the level in episode ",
                   entry.m_episodeName);
    }
    const std::optional<GameModeType> mode = ModeOf(level.m_targetType);
    // A value that is no goal has no mode to compare and is passed over here, as ValidateLevel
    // reports it.
    if (mode && *mode != entry.m_mode) {
        report.Add("m_targetType", "the ", GoalName(level.m_targetType), " goal plays in mode ",
                   static_cast<int32_t>(*mode), ", the header says ", static_cast<int32_t>(entry.m_mode));
    }
    return report.Take();
}

}  // namespace KelvoGame::Bubble
