/*
 * Fixes the names and numbers of bubble kinds and colours, which other data refers to. One table
 * is run through NameToType and TypeToName in both directions, and separate cases cover text and
 * numbers that have no member. The last tests cover which kinds count as groups and which values
 * are colours.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "board/BubbleColor.h"
#include "board/BubbleType.h"

namespace KelvoGame::Bubble {
namespace {

// Every kind as level files and the controller table know it; the numbers must never move.
struct TypeName {
    const char* name;
    int value;
};

// The value 1 appears twice, because two names share it. Gaps in the numbering are left out here
// and tested in ValueWithoutMember.
constexpr TypeName kTypes[] = {
    {"None", 0},
    {"Start", 1},
    {"RandomBubble", 1},
    {"RegularBubble", 2},
    {"GhostBubble", 4},
    {"IceBubble", 10},
    {"LightBubble", 11},
    {"ZombieBubble", 12},
    {"WoodBubble", 14},
    {"BrickBubble", 15},
    {"SmallBombBubble", 16},
    {"BlackHoleBubble", 17},
    {"BombBubble", 18},
    {"Award3Bubble", 20},
    {"WindMillBubble", 21},
    {"GeneratorBubble", 22},
    {"ChameleonBubble", 23},
    {"EmptyBubble", 24},
    {"ColorRemoverBubble", 25},
    {"GoldenStoneBubble", 26},
    {"RainbowBubble", 40},
    {"FireBubble", 41},
    {"LavaBubble", 42},
    {"Grid1AnimalBubble", 50},
    {"Grid3AnimalBubble", 51},
    {"DragonShieldBubble", 52},
    {"Grid7AnimalBubble", 53},
    {"GroupBody", 100},
    {"AssimilateBubble", 101},
    {"BurnBubble", 102},
    {"IceCrackBubble", 103},
    {"DevilBubble", 104},
    {"End", 105},
};

BubbleType::Type AsType(int value) {
    return static_cast<BubbleType::Type>(value);
}

TEST(BubbleType, NamesAndNumbersRoundTrip) {
    for (const TypeName& t : kTypes) {
        EXPECT_EQ(BubbleType::NameToType(t.name), t.value) << t.name;
        // Start shares its value with RandomBubble, which is the name the value prints as.
        const std::string expected = t.value == 1 ? "RandomBubble" : t.name;
        EXPECT_EQ(BubbleType::TypeToName(AsType(t.value)), expected) << t.name;
    }
    EXPECT_EQ(BubbleType::Start, BubbleType::RandomBubble);
    EXPECT_EQ(BubbleType::End, 105);
    // Kind numbers have to stay below this bound: BubbleTracker::GetIndex uses the number itself
    // for a shield and starts from 128 for regular colours, so a larger kind could land on a
    // colour's slot.
    EXPECT_EQ(BubbleType::MAX_BUBBLE_TYPE, 128);
}

struct UnknownText {
    const char* text;
};

void PrintTo(const UnknownText& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class NameWithoutMember : public testing::TestWithParam<UnknownText> {};

TEST_P(NameWithoutMember, ReadsAsNone) {
    EXPECT_EQ(BubbleType::NameToType(GetParam().text), BubbleType::None);
}

// Matching is exact: a different case, a trailing blank or part of a name reads as None. Digits
// are not parsed either, so "2" gives None and not RegularBubble.
INSTANTIATE_TEST_SUITE_P(Cases, NameWithoutMember,
                         testing::Values(UnknownText{""}, UnknownText{"regularBubble"},
                                         UnknownText{"REGULARBUBBLE"}, UnknownText{"RegularBubble "},
                                         UnknownText{"2"}, UnknownText{"Bubble"}));

struct ValueDigits {
    int value;
    const char* text;
};

void PrintTo(const ValueDigits& c, std::ostream* os) {
    *os << c.value;
}

class ValueWithoutMember : public testing::TestWithParam<ValueDigits> {};

TEST_P(ValueWithoutMember, PrintsItsDigits) {
    EXPECT_EQ(BubbleType::TypeToName(AsType(GetParam().value)), GetParam().text);
}

// The values 3, 19, 49 and 54 fall in gaps of the numbering, 106 lies past End, and -1 lies below
// None. These digits do not read back through NameToType.
INSTANTIATE_TEST_SUITE_P(Cases, ValueWithoutMember,
                         testing::Values(ValueDigits{3, "3"}, ValueDigits{19, "19"}, ValueDigits{49, "49"},
                                         ValueDigits{54, "54"}, ValueDigits{106, "106"},
                                         ValueDigits{-1, "-1"}));

TEST(BubbleType, GroupKindsAreTheAnimalsAndTheDragonShield) {
    // The loop includes both -1 and 128, so values just outside the kinds are checked along with
    // those on either side of 50 to 53.
    for (int value = -1; value <= BubbleType::MAX_BUBBLE_TYPE; ++value) {
        EXPECT_EQ(BubbleType::IsGroup(AsType(value)), value >= 50 && value <= 53) << value;
    }
}

struct ColorName {
    int value;
    const char* name;  // null: no text
};

void PrintTo(const ColorName& c, std::ostream* os) {
    *os << c.value;
}

class ColorNames : public testing::TestWithParam<ColorName> {};

TEST_P(ColorNames, NameOnlyTheSevenColours) {
    const std::optional<std::string_view> name =
        BubbleColor::ColorToName(static_cast<BubbleColor::Color>(GetParam().value));
    if (GetParam().name == nullptr) {
        // The streamed *name is evaluated only if the assertion fails, which means the optional
        // holds a value; an empty one is not dereferenced here.
        EXPECT_FALSE(name.has_value()) << *name;
    } else {
        // Compares the characters, not the pointers, and an empty optional counts as unequal to
        // the expected name.
        EXPECT_EQ(name, GetParam().name);
    }
}

// Both neighbours of the range are included: 0 and 8 give no text, while 1 and 7 are the first and
// last names.
INSTANTIATE_TEST_SUITE_P(Cases, ColorNames,
                         testing::Values(ColorName{-1, nullptr}, ColorName{0, nullptr}, ColorName{1, "Red"},
                                         ColorName{2, "Blue"}, ColorName{3, "Yellow"}, ColorName{4, "Green"},
                                         ColorName{5, "Purple"}, ColorName{6, "Orange"}, ColorName{7, "Pink"},
                                         ColorName{8, nullptr}));

TEST(BubbleColor, RangeRunsFromRedToPink) {
    EXPECT_EQ(BubbleColor::StartColor, BubbleColor::Red);
    EXPECT_EQ(BubbleColor::EndColor, BubbleColor::Pink);
    // The bound is inclusive: it equals Pink, so a loop over the colours runs from 1 through 7.
    EXPECT_EQ(BubbleColor::MAX_BUBBLE_COLOR, 7);
}

}  // namespace
}  // namespace KelvoGame::Bubble
