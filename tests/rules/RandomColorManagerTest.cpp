/*
 * Checks how logical level colours are paired with real ones: a table of level setups run under
 * many seeds, then two tests that ask for single colours directly. The real colour behind a
 * logical one depends on the random draw, so the expectations fix only the logical order, the
 * count, the logged errors and the rule that no two logical colours share a real one. Each test
 * seeds the generators before it creates and initialises a manager, which keeps a failure
 * repeatable.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/LevelItemFullDefinition.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/XorShift.h"
#include "engine/testing/LogCapture.h"
#include "rules/RandomColorManager.h"

namespace KelvoGame::Bubble::Play {
namespace {

using Color = BubbleColor::Color;

// Both engine generators get the same seed, so a draw from either one repeats from run to run.
void Seed(int seed) {
    engine::Random::InitState(seed);
    engine::XorShift::Shared().SetSeed(static_cast<std::uint32_t>(seed));
}

struct SetupCase {
    const char* name;
    std::vector<Color> usedColors;
    int randomColors;
    int randomColorsAfter;            // written back into the definition
    std::vector<int> mappedInOrder;   // the logical colours, in the order they were mapped
    std::vector<std::string> errors;  // the log, in order
};

// A refused or repeated colour uses up no place in the count: {9, Red} with a count of 2 maps Red,
// then fills up with 2, while {Blue, Blue} with 3 gives 2, 1, 3.
std::vector<SetupCase> SetupCases() {
    return {
        {"used colours first, then the lowest free ones",
         {Color::Yellow, Color::Red},
         4,
         4,
         {3, 1, 2, 4},
         {}},
        {"more used colours raise the count", {Color::Red, Color::Blue, Color::Yellow}, 2, 3, {1, 2, 3}, {}},
        {"a count above seven is capped", {}, 9, 7, {1, 2, 3, 4, 5, 6, 7}, {}},
        {"a colour listed twice maps once", {Color::Blue, Color::Blue}, 3, 3, {2, 1, 3}, {}},
        {"no colours", {}, 0, 0, {}, {}},
        {"a colour above seven maps to none",
         {static_cast<Color>(9), Color::Red},
         2,
         2,
         {1, 2},
         {"error: invalid color 9"}},
        {"a negative colour is refused like one above seven",
         {static_cast<Color>(-1)},
         1,
         1,
         {1},
         {"error: invalid color -1"}},
    };
}

class ColorSetup : public testing::TestWithParam<SetupCase> {};

TEST_P(ColorSetup, MapsLogicalColoursOneToOne) {
    const SetupCase& c = GetParam();
    // One lucky draw could hide a shared real colour, so each case has to hold for twenty seeds.
    for (int seed = 1; seed <= 20; ++seed) {
        Seed(seed);
        // Created anew for each seed, so the log compared below holds the errors of a single
        // setup.
        engine::testing::LogCapture log;
        LevelItemFullDefinition level;
        level.usedColors = c.usedColors;
        level.randomColors = c.randomColors;
        RandomColorManager colors;
        colors.Init();

        colors.SetupColorFromFromLevel(level);

        EXPECT_EQ(level.randomColors, c.randomColorsAfter) << c.name;
        EXPECT_EQ(log.Lines(), c.errors) << c.name;
        // Has to stop the test on a mismatch, because the loop below reads the mapping order up to
        // the expected size.
        ASSERT_EQ(colors.m_mappedColorCount(), static_cast<int>(c.mappedInOrder.size())) << c.name;
        std::set<Color> reals;
        for (std::size_t i = 0; i < c.mappedInOrder.size(); ++i) {
            const Color real = colors.m_mappedColor()[c.mappedInOrder[i]];
            EXPECT_EQ(colors.m_mappedColorOrder()[i], real) << c.name << ", mapping " << i;
            EXPECT_GE(real, BubbleColor::StartColor) << c.name;
            EXPECT_LE(real, BubbleColor::EndColor) << c.name;
            reals.insert(real);
        }
        EXPECT_EQ(reals.size(), c.mappedInOrder.size()) << c.name << ": two logical colours share a real one";
        // Starts at 0 so that the slot of None itself is also checked to be unmapped.
        for (int logical = 0; logical <= BubbleColor::EndColor; ++logical) {
            if (std::ranges::count(c.mappedInOrder, logical) == 0) {
                EXPECT_EQ(colors.m_mappedColor()[logical], BubbleColor::None) << c.name << ", " << logical;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorSetup, testing::ValuesIn(SetupCases()));

TEST(ColorMapping, ALogicalColourKeepsItsRealColourUntilReset) {
    Seed(7);
    RandomColorManager colors;
    colors.Init();
    const Color first = colors.GetMappedColor(Color::Green);
    EXPECT_EQ(colors.GetMappedColor(Color::Green), first);
    // Still one after two requests: the second found the existing mapping instead of adding
    // another.
    EXPECT_EQ(colors.m_mappedColorCount(), 1);

    colors.ResetColor();
    EXPECT_EQ(colors.m_mappedColorCount(), 0);
    EXPECT_EQ(colors.m_mappedColor()[Color::Green], BubbleColor::None);
}

TEST(ColorMapping, NoColourGivesOneOfTheMappedColoursUniformly) {
    Seed(3);
    RandomColorManager colors;
    colors.Init();
    {
        engine::testing::LogCapture log;
        // Must come before the first mapping, as the error path is reached only while the count is
        // zero.
        EXPECT_EQ(colors.GetMappedColor(Color::None), BubbleColor::None) << "nothing is mapped yet";
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"error: GetRandomColor m_mappedColorCount==0"});
    }
    const Color red = colors.GetMappedColor(Color::Red);
    const Color blue = colors.GetMappedColor(Color::Blue);
    int reds = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        const Color drawn = colors.GetMappedColor(Color::None);
        ASSERT_TRUE(drawn == red || drawn == blue);
        reds += drawn == red;
    }
    // With 2000 draws over two colours, 1000 reds are expected and 800 to 1200 pass, far wider
    // than the chance spread of about 22.
    EXPECT_NEAR(reds, kDraws / 2, kDraws / 10);
    EXPECT_EQ(colors.m_mappedColorCount(), 2) << "a random pick maps nothing";
}

}  // namespace
}  // namespace KelvoGame::Bubble::Play
