#include <gtest/gtest.h>

#include "core/IntHashSet.h"

namespace KelvoGame {
namespace {

// Board position codes (x + 100 y) of a few hundred rows: far more than the starting room, with
// negative values and neighbours whose codes differ by 1 or 100.
TEST(IntHashSet, KeepsEveryValueOnceAcrossGrowthAndClears) {
    IntHashSet set(4);
    for (int round = 0; round < 2; ++round) {
        for (int y = -300; y < 300; ++y)
            for (int x = -2; x < 12; x += 3)
                EXPECT_TRUE(set.Add(x + 100 * y));
        EXPECT_EQ(set.Count(), 600u * 5u);
        EXPECT_FALSE(set.Add(-2 - 100 * 300));
        EXPECT_TRUE(set.Contains(10 + 100 * 299));
        EXPECT_FALSE(set.Contains(0));
        set.Clear();
        EXPECT_TRUE(set.Empty());
        EXPECT_FALSE(set.Contains(1));
    }
}

}  // namespace
}  // namespace KelvoGame
