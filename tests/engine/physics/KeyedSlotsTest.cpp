#include "engine/physics/KeyedSlots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace {

struct Entry {
    std::uint64_t key = 0;
    int value = 0;
};

// The table against an ordered map over a long run of makes and erases: keys of one high part, as a
// collider's pairs have, crowd the probe runs, so erases shift entries back across each other and
// across the index's wrap.
TEST(KeyedSlots, FindsWhatWasMadeAndNothingErasedThroughRunsOfMakesAndErases) {
    engine::KeyedSlots<Entry> table;
    std::map<std::uint64_t, int> expected;
    std::mt19937_64 random(7);
    std::vector<std::uint64_t> keys;
    for (std::uint64_t a = 1; a <= 12; ++a)
        for (std::uint64_t b = a + 1; b <= 40; ++b)
            keys.push_back(a << 33 | b << 1);
    for (int round = 0; round < 20000; ++round) {
        const std::uint64_t key = keys[random() % keys.size()];
        if (random() % 3 == 0) {
            table.Erase(key);
            expected.erase(key);
            continue;
        }
        bool made = false;
        Entry& entry = table.FindOrMake(key, made);
        EXPECT_EQ(made, !expected.contains(key));
        EXPECT_EQ(entry.key, key);
        if (made) {
            EXPECT_EQ(entry.value, 0) << "a slot used again starts afresh";
        }
        entry.value = round;
        expected[key] = round;
    }
    for (std::uint64_t key : keys) {
        const Entry* found = table.Find(key);
        ASSERT_EQ(found != nullptr, expected.contains(key)) << key;
        if (found) {
            EXPECT_EQ(found->value, expected[key]);
        }
    }
    std::size_t visited = 0;
    table.ForEach([&](Entry& entry) {
        ++visited;
        EXPECT_EQ(entry.value, expected[entry.key]);
    });
    EXPECT_EQ(visited, expected.size());
}

TEST(KeyedSlots, EraseDuringAVisitTakesOnlyThatEntry) {
    engine::KeyedSlots<Entry> table;
    bool made = false;
    for (std::uint64_t key = 2; key <= 200; key += 2)
        table.FindOrMake(key, made).value = static_cast<int>(key);
    table.ForEach([&](Entry& entry) {
        if (entry.key % 4 == 0) table.Erase(entry.key);
    });
    for (std::uint64_t key = 2; key <= 200; key += 2)
        EXPECT_EQ(table.Find(key) != nullptr, key % 4 != 0) << key;
    EXPECT_EQ(table.Find(3), nullptr);
}

}  // namespace
