#include "core/ObjectPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogLines.h"

namespace KelvoGame {
namespace {

struct Item {
    int gets = 0;
    int releases = 0;
};

void CountGet(Item& item) {
    ++item.gets;
}
void CountRelease(Item& item) {
    ++item.releases;
}

TEST(ObjectPool, MakesWhatItLacksAndHandsBackWhatWasReleased) {
    ObjectPool<Item> pool(&CountGet, &CountRelease);
    Item* first = pool.Get();
    Item* second = pool.Get();
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);

    pool.Release(first);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(first->gets, 2);
    EXPECT_EQ(first->releases, 1);
}

TEST(ObjectPool, ReleasingTwiceInARowIsRefusedWithAnError) {
    ObjectPool<Item> pool;
    Item* item = pool.Get();
    LogLines logs;
    pool.Release(item);
    pool.Release(item);
    EXPECT_THAT(logs.lines, testing::ElementsAre("error: Internal error. Trying to destroy object that is "
                                                 "already released to pool."));
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.Get(), item);
    EXPECT_NE(pool.Get(), item);
}

}  // namespace
}  // namespace KelvoGame
