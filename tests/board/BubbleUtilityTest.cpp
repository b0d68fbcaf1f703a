/*
 * Checks the fixed rules that depend on a bubble's kind, along with the cell patterns of groups,
 * the mapping between boosters and bubbles, and the attribute flag bits. Most tests feed table
 * rows to static BubbleUtility functions, so a rule change shows up as a failing row named after
 * its kind. The last test ties BubbleEntityData to the same patterns, so both sources must list
 * the same cells in the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <vector>

#include "board/BubbleAttrFlagType.h"
#include "board/BubbleEntityData.h"
#include "board/BubbleUtility.h"

namespace KelvoGame::Bubble {
namespace {

// One row per kind worth telling apart, values without a member included.
struct KindRules {
    // Held as a number so that a row can name a value without a member, such as 19 or 54.
    int type;
    bool regularOnly;  // freeze, punishment, cloud cover, shield
    bool animal;
    bool blocksFire;
    bool lavaDestroys;
};

void PrintTo(const KindRules& k, std::ostream* os) {
    *os << BubbleType::TypeToName(static_cast<BubbleType::Type>(k.type));
}

class PerKindRules : public testing::TestWithParam<KindRules> {};

TEST_P(PerKindRules, AnswerAsTheKindRequires) {
    const KindRules& k = GetParam();
    const auto type = static_cast<BubbleType::Type>(k.type);
    // Four separate questions share one expected column, which is true just for kind 2 in the
    // table. If one of these rules is ever to differ for some kind, the column has to be split.
    EXPECT_EQ(BubbleUtility::CanBeFreeze(type), k.regularOnly);
    EXPECT_EQ(BubbleUtility::CanAddPunishment(type), k.regularOnly);
    EXPECT_EQ(BubbleUtility::CanBeCover(type), k.regularOnly);
    EXPECT_EQ(BubbleUtility::CanAddShield(type), k.regularOnly);
    EXPECT_EQ(BubbleUtility::IsAnimalType(type), k.animal);
    EXPECT_EQ(BubbleUtility::CanBubbleBlockFireBubble(type), k.blocksFire);
    EXPECT_EQ(BubbleUtility::IsBubbleCanbeDestroyByLavaBubble(type), k.lavaDestroys);
}

// Values without a member, such as -1, 19, 49 and 54, block fire and can be destroyed by lava, so
// that is the answer a new kind gets until it is given its own rule. Kinds 4 and 21 are the rows
// that fail on both counts. Kind 52 shares the lava answer of the animals around it but is not an
// animal.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerKindRules,
    testing::Values(
        // {type, regularOnly, animal, blocksFire, lavaDestroys}; the printed name
        // of each row is its kind, or its digits for a value without one.
        KindRules{-1, false, false, true, true}, KindRules{0, false, false, true, true},
        KindRules{1, false, false, true, true}, KindRules{2, true, false, true, true},
        KindRules{4, false, false, false, false}, KindRules{11, false, false, true, false},
        KindRules{16, false, false, true, false}, KindRules{17, false, false, true, true},
        KindRules{18, false, false, true, false}, KindRules{19, false, false, true, true},
        KindRules{20, false, false, true, false}, KindRules{21, false, false, false, false},
        KindRules{23, false, false, true, true}, KindRules{26, false, false, true, true},
        KindRules{40, false, false, true, true}, KindRules{41, false, false, true, true},
        KindRules{42, false, false, true, false}, KindRules{49, false, false, true, true},
        KindRules{50, false, true, true, false}, KindRules{51, false, true, true, false},
        KindRules{52, false, false, true, false}, KindRules{53, false, true, true, false},
        KindRules{54, false, false, true, true}, KindRules{104, false, false, true, true},
        KindRules{105, false, false, true, true}));

// The shield's number, 52, sits between the animal numbers 51 and 53, so a plain range test
// answers IsGroup but would be wrong for IsAnimalType.
TEST(BubbleUtility, DragonShieldIsAGroupButNoAnimal) {
    EXPECT_TRUE(BubbleType::IsGroup(BubbleType::DragonShieldBubble));
    EXPECT_FALSE(BubbleUtility::IsAnimalType(BubbleType::DragonShieldBubble));
}

struct PatternCase {
    BubbleGroupPatternType pattern;
    std::vector<HexPoint> cells;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << "pattern_" << static_cast<int>(c.pattern);
}

class Patterns : public testing::TestWithParam<PatternCase> {};

// The order is part of the contract, since the vectors are compared entry by entry. The cells are
// copied first because std::span has no equality operator.
TEST_P(Patterns, ListTheHeadFirstThenItsBody) {
    const std::span<const HexPoint> cells = BubbleUtility::GetPatternPoint(GetParam().pattern);
    EXPECT_EQ(std::vector<HexPoint>(cells.begin(), cells.end()), GetParam().cells);
}

// Offsets are relative to the head at {0, 0}: T3 adds two cells and T7 adds six. None and the
// undefined value 3 give an empty list, not an error.
INSTANTIATE_TEST_SUITE_P(Cases, Patterns,
                         testing::Values(PatternCase{BubbleGroupPatternType::None, {}},
                                         PatternCase{static_cast<BubbleGroupPatternType>(3), {}},
                                         PatternCase{BubbleGroupPatternType::T3, {{0, 0}, {0, -1}, {1, -1}}},
                                         PatternCase{
                                             BubbleGroupPatternType::T7,
                                             {{0, 0}, {-1, 0}, {0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}}}));

// The four boosters in both directions; everything else has no counterpart.
struct BoosterCase {
    int item;
    int bubble;
};

void PrintTo(const BoosterCase& c, std::ostream* os) {
    *os << GameItem::ToName(static_cast<GameItem::Type>(c.item));
}

class Boosters : public testing::TestWithParam<BoosterCase> {};

TEST_P(Boosters, MapItemsToTheBubblesTheyShoot) {
    const auto item = static_cast<GameItem::Type>(GetParam().item);
    const auto bubble = static_cast<BubbleType::Type>(GetParam().bubble);
    EXPECT_EQ(BubbleUtility::ItemTypeToBubbleType(item), bubble);
    // The way back works only for a real booster. Item 4 gives bubble 42, which gives item 4
    // again, but item 1 gives no bubble, and no bubble gives GameItem::None, not item 1.
    EXPECT_EQ(BubbleUtility::BubbleTypeToItemType(bubble),
              bubble == BubbleType::None ? GameItem::None : item);
}

INSTANTIATE_TEST_SUITE_P(Cases, Boosters,
                         testing::Values(BoosterCase{4, 42}, BoosterCase{5, 40}, BoosterCase{6, 41},
                                         BoosterCase{7, 18}, BoosterCase{0, 0}, BoosterCase{1, 0},
                                         BoosterCase{8, 0}, BoosterCase{12, 0}, BoosterCase{15, 0},
                                         BoosterCase{-1, 0}));

// SmallBombBubble is the near miss here: BombBubble, 18, belongs to item 7, while the small bomb
// has no item.
TEST(BubbleUtility, NonBoosterBubblesMapToNoItem) {
    for (BubbleType::Type type : {BubbleType::None, BubbleType::RegularBubble, BubbleType::SmallBombBubble,
                                  BubbleType::GhostBubble, BubbleType::End}) {
        EXPECT_EQ(BubbleUtility::BubbleTypeToItemType(type), GameItem::None) << type;
    }
}

TEST(BubbleAttrFlagType, IceAndTintMakeTheColourGroupMask) {
    // A sum of 5 needs the bits 1 and 4, so the two flags can be tested together with one mask.
    EXPECT_EQ(static_cast<int>(BubbleAttrFlagType::Ice | BubbleAttrFlagType::Tint), 5);
    const BubbleAttrFlagType word = BubbleAttrFlagType::Shield | BubbleAttrFlagType::AttachedAnimal;
    EXPECT_EQ(word & BubbleAttrFlagType::AttachedAnimal, BubbleAttrFlagType::AttachedAnimal);
    // Neither Shield nor AttachedAnimal may overlap that mask, or a shielded bubble would pass for
    // an iced or tinted one.
    EXPECT_EQ(word & (BubbleAttrFlagType::Ice | BubbleAttrFlagType::Tint), BubbleAttrFlagType::None);
}

// A kind's data names its body by cell count; only the one-, three- and seven-cell bodies exist.
TEST(BubbleEntityDataBody, TheCellCountChoosesTheFixedBody) {
    // The BubbleEntityData is a temporary that is gone when the lambda returns, so the cells it
    // answers with have to live in storage that outlasts it.
    const auto body = [](int cells) {
        BubbleEntityData::Values values;
        values.bodyPointIndex = cells;
        return BubbleEntityData(values).getFixedBodyPoint();
    };
    // The begin and end come from two separate calls and form a valid range because both calls
    // refer to the same fixed cells.
    EXPECT_EQ(std::vector<HexPoint>(body(1).begin(), body(1).end()), std::vector<HexPoint>{HexPoint::Zero});
    const std::span<const HexPoint> t3 = BubbleUtility::GetPatternPoint(BubbleGroupPatternType::T3);
    const std::span<const HexPoint> t7 = BubbleUtility::GetPatternPoint(BubbleGroupPatternType::T7);
    EXPECT_TRUE(std::ranges::equal(body(3), t3));
    EXPECT_TRUE(std::ranges::equal(body(7), t7));
    // Counts next to the valid ones, such as 2 and 8, give no cells; they are not rounded to the
    // nearest body.
    for (int cells : {0, 2, 4, 8})
        EXPECT_TRUE(body(cells).empty()) << cells;
}

}  // namespace
}  // namespace KelvoGame::Bubble
