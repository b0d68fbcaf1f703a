/*
 * Plays through the start popup as a player would, tapping its buttons, and checks coins, selected
 * slots and the items handed on to the level. Each test starts in the level select with 1000
 * coins; whatever must be set beforehand, such as fewer coins or a gift box on offer, is set
 * before Open. The rule followed throughout is that a bought item is paid back when the popup
 * closes without starting the level, while gifts cost nothing and return nothing. Steps that
 * animate are waited for with a frame limit, so a stuck popup fails the test instead of hanging
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameItem.h"
#include "board/PlaySceneSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/ui/startgame/StartPopupFixture.h"
#include "ui/startgame/UIGiftboxAnimControler.h"
#include "ui/startgame/UIStartGame_AwardProp.h"

namespace KelvoGame::Bubble::GameUI {
namespace {

// Level 1 offers eight more shots (90 coins), the aiming line (100) and double coins (150).
constexpr int kAward8 = 90, kAimingLine = 100, kDoubleCoins = 150;

// Reads the boosters in the order they are stored, so a comparison with a list also checks their
// order.
std::vector<GameItem::Type> Collected(const UIStartGamePopup& popup) {
    std::vector<GameItem::Type> items;
    for (const SaleItemInfo::Item& entry : popup.m_gamePlaySettings()->m_preGameBooster)
        items.push_back(entry.m_name);
    return items;
}

TEST_F(StartPopupTest, ShowsTheLevelAndItsItemsWithTheirPrices) {
    UIStartGamePopup* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_levelNameText->text(), "Level 1");
    ASSERT_EQ(popup->m_items.size(), 3u);
    EXPECT_EQ(Slot(0).m_itemType(), GameItem::Award8);
    EXPECT_EQ(Slot(1).m_itemType(), GameItem::AimingLine);
    EXPECT_EQ(Slot(2).m_itemType(), GameItem::DoubleCoins);
    // The prices are read from the slots' own labels, so this checks what the player sees as well
    // as the amounts the later tests count with.
    EXPECT_EQ((std::vector<int>{PriceOf(0), PriceOf(1), PriceOf(2)}),
              (std::vector<int>{kAward8, kAimingLine, kDoubleCoins}));
    EXPECT_TRUE(Pressable(popup->m_playButton.get()));
    EXPECT_FALSE(popup->m_getItButton->gameObject()->activeSelf()) << "no gift box on offer";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(StartPopupTest, ATapBuysASecondSellsBackAndClosingPaysBackEveryPurchase) {
    ASSERT_NE(Open(1), nullptr);
    TapSlot(0);
    EXPECT_TRUE(Slot(0).IsSelected());
    EXPECT_EQ(Coins(), kStartCoins - kAward8);
    TapSlot(0);
    EXPECT_FALSE(Slot(0).IsSelected());
    EXPECT_EQ(Coins(), kStartCoins);
    TapSlot(1);
    TapSlot(2);
    // Two purchases are open at once, 1000 - 100 - 150 = 750, so the refund on closing has to
    // cover both and not just the last one.
    EXPECT_EQ(Coins(), kStartCoins - kAimingLine - kDoubleCoins);
    TapClose();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(Coins(), kStartCoins);
    EXPECT_EQ(Scenes()->CurrentScene()->SceneType(), SceneInfo::Type::Level);
}

TEST_F(StartPopupTest, TheBackKeyClosesAndPaysBackToo) {
    ASSERT_NE(Open(1), nullptr);
    TapSlot(1);
    EXPECT_EQ(Coins(), kStartCoins - kAimingLine);
    input().PressBack();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(Coins(), kStartCoins);
}

TEST_F(StartPopupTest, WhatTheCoinsDoNotCoverCannotBeBoughtAndFollowsTheCoins) {
    // 95 coins cover the 90 of the first slot but not the 100 of the second. After the first
    // purchase 5 are left, and the bought slot must stay pressable although 5 would not buy it
    // again.
    SetCoins(kAimingLine - 5);
    ASSERT_NE(Open(1), nullptr);
    EXPECT_TRUE(Pressable(Slot(0).m_getButton.get()));
    EXPECT_FALSE(Pressable(Slot(1).m_getButton.get()));
    TapSlot(1);
    EXPECT_EQ(Coins(), kAimingLine - 5);
    EXPECT_FALSE(Slot(1).IsSelected());
    TapSlot(0);
    EXPECT_EQ(Coins(), kAimingLine - 5 - kAward8);
    EXPECT_FALSE(Pressable(Slot(2).m_getButton.get()));
    EXPECT_TRUE(Pressable(Slot(0).m_getButton.get())) << "a bought slot still sells back";
    // No frame is stepped after this, so the buttons have to follow the coin count at once.
    SetCoins(500);  // coins won elsewhere
    EXPECT_TRUE(Pressable(Slot(1).m_getButton.get()));
    EXPECT_TRUE(Pressable(Slot(2).m_getButton.get()));
}

TEST_F(StartPopupTest, TheGiftBoxGivesForFreeAndClosingPaysBackOnlyWhatWasBought) {
    OfferGiftbox(true);
    UIStartGamePopup* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Pressable(popup->m_getItButton.get()));
    EXPECT_FALSE(popup->m_playButton->gameObject()->activeSelf());
    TapSlot(0);
    ASSERT_EQ(Coins(), kStartCoins - kAward8);
    TapOn(popup->m_getItButton.get());
    EXPECT_TRUE(popup->m_playButton->gameObject()->activeSelf());
    // The gift box hides itself when its animation ends, which is the sign waited for here.
    ASSERT_TRUE(StepUntil([popup] { return !popup->m_giftboxAnimCtr->gameObject()->activeSelf(); }, 120));
    StepFrames(30);  // the awards spread and the advert is asked for
    const UIStartGame_AwardProp& awards = *popup->m_awardProp;
    EXPECT_TRUE(awards.gameObject()->activeSelf());
    int given = 0;
    for (const auto& award : awards.m_propItems) {
        if (!award->gameObject()->activeSelf()) continue;
        ++given;
        EXPECT_NE(award->m_itemType(), GameItem::Award8) << "bought already, so not drawn";
        // Award8 is ruled out by the check above, which leaves the aiming line in slot 1 and
        // double coins in slot 2.
        const int slot = award->m_itemType() == GameItem::AimingLine ? 1 : 2;
        EXPECT_TRUE(Slot(slot).IsSelected()) << "granted in its sale slot";
        // A gift cannot be sold back, or the player could turn it into coins.
        EXPECT_FALSE(Slot(slot).m_getButton->interactable());
    }
    // How many gifts are drawn is not fixed, so the count found here is carried into the check of
    // the collected items below.
    EXPECT_GE(given, 1);
    EXPECT_EQ(GiftAdverts(), 1);
    EXPECT_EQ(Coins(), kStartCoins - kAward8) << "gifts cost nothing";

    // Called twice on purpose: collecting must not add the same items again. With one purchase
    // and, say, two gifts the list stays at three.
    popup->CollectPreGameBooster();
    popup->CollectPreGameBooster();
    std::vector<GameItem::Type> collected = Collected(*popup);
    EXPECT_EQ(static_cast<int>(collected.size()), 1 + given) << "a gift counts once, however often collected";
    EXPECT_EQ(std::ranges::count(collected, GameItem::Award8), 1);

    TapClose();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(Coins(), kStartCoins) << "the purchase comes back, the gifts are lost";
}

TEST_F(StartPopupTest, AGiftBoxWithEverythingBoughtGivesNothingAndAsksForNoAdvert) {
    OfferGiftbox(true);
    UIStartGamePopup* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    // All three cost 90 + 100 + 150 = 340, well within the 1000 coins, so nothing is left for the
    // box to draw.
    for (int i = 0; i < 3; ++i)
        TapSlot(i);
    TapOn(popup->m_getItButton.get());
    ASSERT_TRUE(StepUntil([popup] { return !popup->m_giftboxAnimCtr->gameObject()->activeSelf(); }, 120));
    StepFrames(30);
    for (const auto& award : popup->m_awardProp->m_propItems)
        EXPECT_FALSE(award->gameObject()->activeSelf());
    EXPECT_FALSE(popup->m_awardProp->m_giftboxEffect->activeSelf());
    EXPECT_EQ(GiftAdverts(), 0);
}

TEST_F(StartPopupTest, ClosingWhileTheGiftBoxIsOfferedStartsTheLevelWithoutRefunds) {
    OfferGiftbox(true);
    ASSERT_NE(Open(1), nullptr);
    TapSlot(1);
    // While the box is on offer the play button is hidden, and closing counts as pressing play, so
    // the 100 coins stay spent.
    TapClose();
    EXPECT_TRUE(Popup()->m_isPlayButtonClick());
    ASSERT_TRUE(Reach(SceneInfo::Type::GamePlay));
    EXPECT_EQ(Coins(), kStartCoins - kAimingLine);
}

TEST_F(StartPopupTest, PlayHandsTheChosenItemsToThePlayScene) {
    UIStartGamePopup* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    TapSlot(0);
    TapSlot(1);
    TapOn(popup->m_playButton.get());
    EXPECT_TRUE(popup->m_isPlayButtonClick());
    ASSERT_TRUE(Reach(SceneInfo::Type::GamePlay));
    // The popup is read after the scene has changed, so its settings must outlast the level
    // select.
    EXPECT_EQ(Collected(*popup), (std::vector<GameItem::Type>{GameItem::Award8, GameItem::AimingLine}));
    const PlaySceneSettings* play = CachedComponent<PlaySceneSettings>::Instance();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->m_levelName, 1);
    EXPECT_EQ(Coins(), kStartCoins - kAward8 - kAimingLine) << "what starts the level is not paid back";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble::GameUI
