/*
 * Pins the two-way mapping between item names and numbers, including what input outside the table
 * gives.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/GameItem.h"

namespace KelvoGame::Bubble {
namespace {

// The names are preference keys of saved inventories; a renamed or renumbered member loses items.
struct ItemName {
    const char* name;
    int value;
};

// Spellings are the members' own, RainbowBuble included, and the numbers run from 0 without a gap.
constexpr ItemName kItems[] = {
    {"None", 0},        {"Coin", 1},         {"Gem", 2},         {"Heart", 3},
    {"LavaBubble", 4},  {"RainbowBuble", 5}, {"FireBubble", 6},  {"BombBubble", 7},
    {"MagicBottle", 8}, {"Award10", 9},      {"AimingLine", 10}, {"DoubleCoins", 11},
    {"Shield", 12},     {"Award8", 13},      {"ReliveCoin", 14}, {"End", 15},
};

TEST(GameItem, NamesAndNumbersRoundTrip) {
    for (const ItemName& item : kItems) {
        EXPECT_EQ(GameItem::ToType(item.name), item.value) << item.name;
        EXPECT_EQ(GameItem::ToName(static_cast<GameItem::Type>(item.value)), item.name);
    }
}

TEST(GameItem, TextWithoutMemberReadsAsNone) {
    // Matching is exact: other case, a trailing space, another spelling or a number as text all
    // give None.
    for (const char* text : {"", "coin", "RainbowBubble", "5", "Coin "}) {
        EXPECT_EQ(GameItem::ToType(text), GameItem::None) << '"' << text << '"';
    }
    // A number beyond End comes back as its digits.
    EXPECT_EQ(GameItem::ToName(static_cast<GameItem::Type>(16)), "16");
}

}  // namespace
}  // namespace KelvoGame::Bubble
