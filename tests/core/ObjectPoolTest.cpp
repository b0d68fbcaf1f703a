/*
 * Checks a pool that makes objects on demand and lends idle ones again, last released first. The
 * tests follow objects through Get and Release, watching the counts, the callbacks and the
 * captured log. Refused releases get most of the attention: objects already idle and objects the
 * pool never made. The last two tests check the same rules for pooled lists, which are reached
 * through static functions and so are shared between tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ListPool.h"
#include "core/ObjectPool.h"
#include "engine/testing/LogCapture.h"

namespace KelvoGame {
namespace {

struct Item {
    int value = 0;
};

// Used for both pools, so a list released twice must be reported in the same words as an object.
const std::string kAlreadyReleased =
    "error: Internal error. Trying to destroy object that is already released to pool.";

TEST(ObjectPool, MakesObjectsWhenEmptyAndLendsTheLastReleasedFirst) {
    ObjectPool<Item> pool;
    Item* a = pool.Get();
    Item* b = pool.Get();
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);

    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(pool.countActive(), 0);
    // Idle objects form a stack: b went in last and comes out first. The total stays 2 because
    // nothing new was made.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.countAll(), 2);
}

TEST(ObjectPool, RunsTheCallbacksOnEveryGetAndRelease) {
    std::vector<std::string> calls;
    // The callbacks write to calls, which is declared before the pool and so outlives it.
    ObjectPool<Item> pool([&](Item* item) { calls.push_back("get " + std::to_string(item->value)); },
                          [&](Item* item) {
                              calls.push_back("release " + std::to_string(item->value));
                              item->value = 0;
                          });
    Item* item = pool.Get();
    item->value = 5;
    // The callback sees the value the borrower left, 5, and clears it, so the next Get reports 0.
    pool.Release(item);
    pool.Get();
    EXPECT_EQ(calls, (std::vector<std::string>{"get 0", "release 5", "get 0"}));
}

// Releases by object index into a pool that made `made` objects.
struct DoubleReleaseCase {
    const char* name;
    int made;
    // Indexes in order of making; a repeated index is a second release of the same object.
    std::vector<int> releases;
    int duplicates;
};

void PrintTo(const DoubleReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class ObjectPoolDoubleRelease : public testing::TestWithParam<DoubleReleaseCase> {};

// With releases 0, 1, 2, 2, 0, 1 the first three go in and the last three are refused, leaving 6 -
// 3 = 3 idle objects. A refused release must not run the callback either, or an idle object would
// be cleaned up twice.
TEST_P(ObjectPoolDoubleRelease, IsRefusedWhereverTheObjectSitsInTheIdleStack) {
    const DoubleReleaseCase& c = GetParam();
    int releaseCalls = 0;
    ObjectPool<Item> pool(nullptr, [&](Item*) { ++releaseCalls; });
    std::vector<Item*> items;
    for (int i = 0; i < c.made; ++i)
        items.push_back(pool.Get());

    engine::testing::LogCapture log;
    for (int index : c.releases)
        pool.Release(items[index]);

    EXPECT_EQ(log.Lines(), std::vector<std::string>(c.duplicates, kAlreadyReleased)) << c.name;
    int distinct = static_cast<int>(c.releases.size()) - c.duplicates;
    EXPECT_EQ(releaseCalls, distinct) << c.name;
    EXPECT_EQ(pool.countInactive(), distinct) << c.name;
    // Every idle object is lent out once; the next Get has to make a new one.
    std::set<Item*> lent;
    for (int i = 0; i < distinct; ++i)
        lent.insert(pool.Get());
    EXPECT_EQ(static_cast<int>(lent.size()), distinct) << c.name;
    // The idle objects are used up by now, so an object already in the set would mean that one had
    // been stored twice.
    EXPECT_EQ(lent.count(pool.Get()), 0u) << c.name;
}

// A repeat at the top of the stack could be found by looking at the last released object alone;
// the cases with other objects released in between need the whole stack to be covered.
INSTANTIATE_TEST_SUITE_P(Cases, ObjectPoolDoubleRelease,
                         testing::Values(DoubleReleaseCase{"twice in a row", 1, {0, 0}, 1},
                                         DoubleReleaseCase{
                                             "again under another idle object", 2, {0, 1, 0}, 1},
                                         DoubleReleaseCase{"the bottom of three again", 3, {0, 1, 2, 0}, 1},
                                         DoubleReleaseCase{"every object twice", 3, {0, 1, 2, 2, 0, 1}, 3},
                                         DoubleReleaseCase{"three times", 2, {1, 0, 1, 1}, 2}));

TEST(ObjectPool, ReleasingAnObjectAgainAfterItWasLentOutIsFine) {
    ObjectPool<Item> pool;
    Item* a = pool.Get();
    Item* b = pool.Get();
    engine::testing::LogCapture log;
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    // Being lent out again ends the idle state, so this release counts as a first one. b is still
    // out, which leaves one idle object.
    pool.Release(a);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(pool.countInactive(), 1);
}

TEST(ObjectPool, RefusesObjectsItDidNotMake) {
    ObjectPool<Item> pool;
    Item* own = pool.Get();
    Item stranger;
    engine::testing::LogCapture log;
    // Neither a foreign object nor null may enter the stack, where a later Get would hand it out.
    pool.Release(&stranger);
    pool.Release(nullptr);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>(
                  2, "error: Internal error. Trying to release object that does not belong to this pool."));
    EXPECT_EQ(pool.countInactive(), 0);
    EXPECT_NE(pool.Get(), own);
}

struct ListTag {
    int value = 0;
};

TEST(ListPool, ReleasedListsComeBackClearedWithTheirRoom) {
    List<ListTag>* list = ListPool<ListTag>::Get();
    EXPECT_TRUE(list->empty());
    list->resize(40);
    // The room may exceed 40, so the real capacity is kept for comparison.
    std::size_t room = list->capacity();
    ListPool<ListTag>::Release(list);
    // Reading the list after its release works because the pool keeps it alive, and it shows that
    // clearing happens on release, not on the next Get.
    EXPECT_TRUE(list->empty());

    List<ListTag>* again = ListPool<ListTag>::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), room);
    ListPool<ListTag>::Release(again);
}

TEST(ListPool, ALaterReleaseOfAReleasedListIsRefused) {
    List<ListTag>* first = ListPool<ListTag>::Get();
    List<ListTag>* second = ListPool<ListTag>::Get();
    ListPool<ListTag>::Release(first);
    ListPool<ListTag>::Release(second);
    engine::testing::LogCapture log;
    // The first list lies below the second one here, so comparing with the last released list
    // alone would miss the repeat.
    ListPool<ListTag>::Release(first);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{kAlreadyReleased});
    List<ListTag>* a = ListPool<ListTag>::Get();
    List<ListTag>* b = ListPool<ListTag>::Get();
    EXPECT_NE(a, b);
    // Both go back because the pool outlives this test.
    ListPool<ListTag>::Release(a);
    ListPool<ListTag>::Release(b);
}

}  // namespace
}  // namespace KelvoGame
