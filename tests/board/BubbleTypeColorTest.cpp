/*
 * Pins down how a kind and a colour behave as one value: equality, the numeric id, hashing and
 * text. The id is a plain sum, so different pairs can share it, and the hash container test shows
 * that equality still separates them. Cases are written as raw numbers and turned into pairs by
 * Pair.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <unordered_set>

#include "board/BubbleTypeColor.h"

namespace KelvoGame::Bubble {
namespace {

// The casts let a case build pairs from numbers that have no enumerator, such as kind 19 or colour
// 9.
BubbleTypeColor Pair(int type, int color) {
    return {static_cast<BubbleType::Type>(type), static_cast<BubbleColor::Color>(color)};
}

TEST(BubbleTypeColor, EqualOnlyWhenTypeAndColourAgree) {
    EXPECT_EQ(BubbleTypeColor(BubbleType::RegularBubble), Pair(2, 0));
    EXPECT_EQ(BubbleTypeColor(), BubbleTypeColor::None);
    EXPECT_NE(Pair(2, 1), Pair(2, 2));
    EXPECT_NE(Pair(2, 1), Pair(4, 1));
    // Same id, different pairs: the id is only a hash.
    EXPECT_EQ(Pair(BubbleType::RegularBubble, BubbleColor::Green).ToID256(),
              Pair(BubbleType::GhostBubble, BubbleColor::Blue).ToID256());
    EXPECT_NE(Pair(BubbleType::RegularBubble, BubbleColor::Green),
              Pair(BubbleType::GhostBubble, BubbleColor::Blue));
}

struct IdCase {
    int type;
    int color;
    int id;
};

void PrintTo(const IdCase& c, std::ostream* os) {
    *os << c.type << '_' << c.color;
}

class Id256 : public testing::TestWithParam<IdCase> {};

// The member, the static function and std::hash must agree on the id.
TEST_P(Id256, IsTypePlusColourPlus128) {
    const IdCase& c = GetParam();
    const BubbleTypeColor pair = Pair(c.type, c.color);
    EXPECT_EQ(pair.ToID256(), c.id);
    EXPECT_EQ(BubbleTypeColor::ToID256(pair.type, pair.color), c.id);
    EXPECT_EQ(std::hash<BubbleTypeColor>{}(pair), static_cast<std::size_t>(c.id));
}

// In the wrapping rows 65536 + 2 becomes 2, giving 2 + 1 + 128 = 131. A kind of -1 stays negative
// and gives 127.
INSTANTIATE_TEST_SUITE_P(Cases, Id256,
                         testing::Values(IdCase{0, 0, 128}, IdCase{2, 4, 134}, IdCase{4, 2, 134},
                                         IdCase{105, 7, 240},
                                         // Out-of-range values from a bad file wrap per field.
                                         IdCase{65536 + 2, 1, 131}, IdCase{2, 65536 + 3, 133},
                                         IdCase{-1, 0, 127}));

TEST(BubbleTypeColor, CollidingIdsStillKeyDistinctEntries) {
    // The third pair repeats the first and is dropped; the other two both hash to 134 and stay
    // apart.
    std::unordered_set<BubbleTypeColor> stock{Pair(2, 4), Pair(4, 2), Pair(2, 4)};
    EXPECT_EQ(stock.size(), 2u);
}

struct TextCase {
    int type;
    int color;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.text;
}

class Text : public testing::TestWithParam<TextCase> {};

TEST_P(Text, IsTypeNameThenColourName) {
    EXPECT_EQ(Pair(GetParam().type, GetParam().color).ToString(), GetParam().text);
}

// A kind without a name prints its digits, and a colour without a name, 0 or 9, adds nothing.
INSTANTIATE_TEST_SUITE_P(Cases, Text,
                         testing::Values(TextCase{4, 0, "GhostBubble"}, TextCase{2, 4, "RegularBubbleGreen"},
                                         TextCase{1, 1, "RandomBubbleRed"}, TextCase{0, 0, "None"},
                                         TextCase{19, 7, "19Pink"}, TextCase{2, 9, "RegularBubble"}));

}  // namespace
}  // namespace KelvoGame::Bubble
