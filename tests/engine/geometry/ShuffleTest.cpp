/*
 * Checks that shuffling permutes a list in place, repeats itself for the same seed, stays within
 * the span it is given and favours no order. The generators have fixed seeds, so the statistical
 * check gives the same outcome on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <span>
#include <vector>

#include "engine/geometry/Shuffle.h"

namespace engine {
namespace {

std::vector<int> Sequence(int count) {
    std::vector<int> items(static_cast<size_t>(count));
    std::iota(items.begin(), items.end(), 0);
    return items;
}

TEST(Shuffle, ReordersWithoutLosingOrRepeatingItems) {
    XorShift random(21);
    std::vector<int> items = Sequence(100);
    Shuffle(items, random);
    EXPECT_NE(items, Sequence(100));
    std::vector<int> sorted = items;
    // Sorting back to 0 to 99 proves that no item was lost or doubled.
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, Sequence(100));

    XorShift again(21);
    std::vector<int> replay = Sequence(100);
    Shuffle(replay, again);
    EXPECT_EQ(replay, items);
}

TEST(Shuffle, TouchesOnlyTheGivenSpan) {
    XorShift random(4);
    std::array<int, 10> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Offset 3 and length 4 cover indices 3 to 6.
    Shuffle(std::span(items).subspan(3, 4), random);
    EXPECT_EQ((std::array{items[0], items[1], items[2], items[7], items[8], items[9]}),
              (std::array{0, 1, 2, 7, 8, 9}));
    std::array middle{items[3], items[4], items[5], items[6]};
    std::ranges::sort(middle);
    EXPECT_EQ(middle, (std::array{3, 4, 5, 6}));
}

TEST(Shuffle, ListsOfNoneOrOneItemDrawNothing) {
    XorShift random(8);
    std::vector<int> none;
    std::vector<int> one{7};
    Shuffle(none, random);
    Shuffle(one, random);
    EXPECT_EQ(one, std::vector<int>{7});
    // Matching the first number of a fresh generator with the same seed shows that neither call
    // drew one.
    EXPECT_EQ(random.NextUInt(), XorShift(8).NextUInt());
}

TEST(Shuffle, EveryOrderIsEquallyLikely) {
    XorShift random(1234);
    const int rounds = 6000;
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < rounds; ++i) {
        std::vector<int> items{0, 1, 2};
        Shuffle(items, random);
        ++counts[items];
    }
    // An order that never came up would be missing from the map and from the sum below.
    ASSERT_EQ(counts.size(), 6u);
    const double expected = rounds / 6.0;
    // Each order is expected 1000 times. If all six were off by 50, each would add 2500 / 1000 =
    // 2.5, and the total of 15 would still pass.
    double chiSquare = 0.0;
    for (const auto& [order, count] : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    // 20.5 is the 0.1 % tail for 5 degrees of freedom; swapping with any position instead of the
    // unshuffled ones scores about 70 here.
    EXPECT_LT(chiSquare, 20.5);
}

}  // namespace
}  // namespace engine
