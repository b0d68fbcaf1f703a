/*
 * Checks a bag that hands out its items in random order, each copy once per cycle, and then starts
 * over without being refilled. The tests fill a bag with coloured regular bubbles, draw from it
 * and compare how often each colour came up, which leaves the order free. They also cover changing
 * the bag in the middle of a cycle, drawing from an empty one and walking it with a range-for. The
 * generator is seeded before each bag that is drawn from at random, so a run can be repeated.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BubbleTypeColor.h"
#include "engine/runtime/Random.h"
#include "engine/testing/LogCapture.h"
#include "rules/BubbleShuffleBag.h"

namespace KelvoGame::Bubble::Play {
namespace {

using Bag = BubbleShuffleBag<BubbleTypeColor>;
using Counts = std::map<int, int>;  // colour -> copies

// The type is the same throughout, so items differ by colour alone and a count per colour
// describes the draws fully.
BubbleTypeColor Regular(BubbleColor::Color color) {
    return {BubbleType::RegularBubble, color};
}

// A colour that never comes up gets no entry, so comparing the result with an expected map finds
// missing and stray colours as well as wrong counts.
Counts Draw(Bag& bag, int draws) {
    Counts drawn;
    for (int i = 0; i < draws; ++i)
        ++drawn[bag.NextItem().color];
    return drawn;
}

// The contents serve twice: they fill the bag, and they are the counts expected from each full
// cycle.
struct CycleCase {
    const char* name;
    Counts contents;
};

class BagCycles : public testing::TestWithParam<CycleCase> {};

// Whatever the seed, each cycle hands out the bag's contents exactly once.
TEST_P(BagCycles, EveryCycleGivesEachItemOnce) {
    const CycleCase& c = GetParam();
    for (int seed = 1; seed <= 25; ++seed) {
        engine::Random::InitState(seed);
        Bag bag;
        for (const auto& [color, copies] : c.contents)
            bag.Add(Regular(static_cast<BubbleColor::Color>(color)), static_cast<unsigned>(copies));
        // Count includes copies, so 3 + 2 + 1 makes a cycle of 6 draws. The same bag goes through
        // all three cycles, which also tests the change from one to the next.
        for (int cycle = 0; cycle < 3; ++cycle)
            EXPECT_EQ(Draw(bag, bag.Count()), c.contents)
                << c.name << ", seed " << seed << ", cycle " << cycle;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BagCycles,
                         testing::Values(CycleCase{"four colours", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
                                         CycleCase{"one colour", {{5, 1}}},
                                         CycleCase{"copies count one each", {{1, 3}, {2, 2}, {7, 1}}}));

TEST(ShuffleBag, TheOrderChangesFromCycleToCycle) {
    engine::Random::InitState(11);
    Bag bag;
    for (int color = 1; color <= 7; ++color)
        bag.Add(Regular(static_cast<BubbleColor::Color>(color)), 1);
    std::vector<std::vector<int>> orders;
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::vector<int> order;
        for (int i = 0; i < bag.Count(); ++i)
            order.push_back(bag.NextItem().color);
        orders.push_back(order);
    }
    // Sorting puts equal orders side by side and unique then drops the repeats, so its result
    // begins at the end only if all four orders differ.
    std::ranges::sort(orders);
    EXPECT_EQ(std::ranges::unique(orders).begin(), orders.end()) << "four equal orders of seven colours";
}

TEST(ShuffleBag, AddingStartsANewCycle) {
    engine::Random::InitState(5);
    Bag bag;
    bag.Add(Regular(BubbleColor::Red), 1);
    bag.Add(Regular(BubbleColor::Blue), 1);
    bag.Add(Regular(BubbleColor::Green), 1);
    // One item is already out when Pink is added. Had the old cycle gone on, that item would be
    // missing from the next four draws.
    bag.NextItem();
    bag.Add(Regular(BubbleColor::Pink), 1);
    EXPECT_EQ(Draw(bag, 4), (Counts{{1, 1}, {2, 1}, {4, 1}, {7, 1}}));
}

TEST(ShuffleBag, RemovingLeavesAValidBagWithoutTheItem) {
    engine::Random::InitState(9);
    Bag bag;
    bag.Add(Regular(BubbleColor::Red), 1);
    bag.Add(Regular(BubbleColor::Blue), 1);
    EXPECT_TRUE(bag.HasItem(Regular(BubbleColor::Red)));
    bag.RemoveItem(Regular(BubbleColor::Red));
    EXPECT_FALSE(bag.HasItem(Regular(BubbleColor::Red)));
    EXPECT_EQ(Draw(bag, 6), (Counts{{2, 6}})) << "a bag of one answers its item on every draw";

    bag.Add(Regular(BubbleColor::Red), 2);
    bag.Add(Regular(BubbleColor::Green), 1);
    // Starts a cycle, so that the removal below happens with one item already drawn.
    bag.NextItem();
    bag.RemoveItem(Regular(BubbleColor::Red));  // both copies, mid-cycle
    EXPECT_EQ(bag.Count(), 2);
    // Blue and Green remain with one copy each, so 8 draws are four full cycles and give each
    // colour 4 times.
    EXPECT_EQ(Draw(bag, 8), (Counts{{2, 4}, {4, 4}}));
}

// A bag can be empty in three ways, never filled, its last item removed, or cleared; each draw
// then answers None and logs one error.
TEST(ShuffleBag, DrawingFromAnEmptyBagIsRefused) {
    Bag bag;
    engine::testing::LogCapture log;
    EXPECT_EQ(bag.NextItem(), BubbleTypeColor::None);
    bag.Add(Regular(BubbleColor::Red), 1);
    bag.RemoveItem(Regular(BubbleColor::Red));
    EXPECT_EQ(bag.NextItem(), BubbleTypeColor::None);
    bag.Add(Regular(BubbleColor::Red), 1);
    bag.Clear();
    EXPECT_EQ(bag.NextItem(), BubbleTypeColor::None);
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_TRUE(log.Contains("empty bag"));
}

TEST(ShuffleBag, EnumerationDrawsCountItems) {
    engine::Random::InitState(2);
    Bag bag;
    bag.Add(Regular(BubbleColor::Yellow), 2);
    bag.Add(Regular(BubbleColor::Orange), 1);
    Counts walked;
    // Walking the bag draws from it: two yellows and one orange make three steps, one full cycle.
    for (const BubbleTypeColor& item : bag)
        ++walked[item.color];
    EXPECT_EQ(walked, (Counts{{3, 2}, {6, 1}}));

    Bag empty;
    // The capture is in place before the walk, so an error from a refused draw would be counted.
    engine::testing::LogCapture log;
    for (const BubbleTypeColor& item : empty)
        ADD_FAILURE() << "an empty bag walked " << item;
    EXPECT_EQ(log.ErrorCount(), 0) << "walking an empty bag draws nothing";
}

}  // namespace
}  // namespace KelvoGame::Bubble::Play
