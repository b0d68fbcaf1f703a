/*
 * Opens level 1 with the fixed booster bar and checks what taps on the bar do to the turret, the
 * inventory and the buy popup. Where item counts matter, a test sets them before the level opens,
 * then taps and reads the outcome from the recorded clicks, the bubble in the first ammo slot and
 * the labels on the boosters. A tap on a booster in stock raises a click that can load a bubble; a
 * tap on an empty one opens the popup instead. Loading leaves the count alone, and the shot that
 * uses the bubble lowers it.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/Player.h"
#include "board/BubbleEntity.h"
#include "board/GamePlayScene.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/event/play/OnComsumeInventoryItemEvent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/BoosterBarManager.h"
#include "presentation/UIBooster.h"
#include "presentation/UIBoosterBar.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "scenes/PlayTurnFixture.h"
#include "ui/gameui/UIBuyBoosterPopup.h"
#include "ui/inout/UIButton.h"

namespace KelvoGame::Bubble {
namespace {

using Click = std::tuple<GameItem::Type, BubbleType::Type, bool>;

// A level whose play scene holds the fixed booster bar, played with taps on the bar, the buy-booster
// popup and shots from the turret.
class PlaySceneFixedBar : public PlayTurnFixture {
protected:
    // Set in the constructor, which gtest runs before SetUp, so the style is already chosen when
    // the base fixture prepares itself and when a test opens its level.
    PlaySceneFixedBar() { m_boosterBar = BoosterBarStyle::Fixed; }

    void SetUp() override {
        PlayTurnFixture::SetUp();
        // Kept as a member because Unsubscribe in TearDown needs the same delegate that was
        // subscribed. The callable holds this while the event is static and outlives the fixture,
        // so a subscription left behind would write into a destroyed object.
        m_record = engine::Delegate<void(GameItem::Type, BubbleType::Type, bool)>::FromCallable(
            [this](GameItem::Type item, BubbleType::Type bubble, bool fromTutorial) {
                clicks.emplace_back(item, bubble, fromTutorial);
            });
        GameEvent::m_onPlayerClickBoosterItem.Subscribe(m_record);
    }
    void TearDown() override { GameEvent::m_onPlayerClickBoosterItem.Unsubscribe(m_record); }

    static Inventory& Items() { return Player::Instance()->m_inventory; }
    static Play::UIBoosterBar* Bar() { return engine::Object::FindObjectOfType<Play::UIBoosterBar>(); }
    static Play::UIBooster* BoosterOf(GameItem::Type item) {
        for (auto* booster : engine::Object::FindObjectsOfType<Play::UIBooster>(true))
            if (booster->m_type() == item) return booster;
        return nullptr;
    }
    static Play::BubbleShooterManager* Shooter() { return GamePlayScene::Instance()->bubbleShooter(); }
    // An empty slot reads as None, so a turret without a bubble fails a comparison with an
    // expected kind instead of crashing the test.
    static BubbleType::Type FrontType() {
        const BubbleEntity* front = Shooter()->GetBubbleAmmoInSlot(Play::BubbleSlotName::First);
        return front ? front->m_bubbleType() : BubbleType::None;
    }
    // Null both when no such popup is known to the manager and when it lacks the component.
    static GameUI::UIBuyBoosterPopup* BuyPopup() {
        const UI::UIPopup* popup = UI::UIManager::Instance()->GetPopupByName(UI::UIPopupNameType::BuyBooster);
        return popup ? popup->GetComponent<GameUI::UIBuyBoosterPopup>() : nullptr;
    }
    // A popup may exist and still be hidden, so being up needs both the object and its active
    // state.
    static bool BuyPopupUp() { return BuyPopup() && BuyPopup()->gameObject()->activeInHierarchy(); }
    // Dereferences the popup unchecked, so call it only once BuyPopupUp() holds.
    static engine::Button* BuyPopupClose() {
        for (engine::Button* button : BuyPopup()->gameObject()->GetComponentsInChildren<engine::Button>())
            if (button->gameObject()->name() == "Close") return button;
        return nullptr;
    }
    // Unlocked, as the level map hands a booster out, with `count` of it.
    static void Own(GameItem::Type item, int count) {
        // The unlock hands out an amount of its own, two in the case of the lava bubble, so the
        // count has to be set afterwards. In the other order Own(item, 0) could leave some in
        // stock and the plus would not show.
        Player::Instance()->UnlockItem(item);
        Items().SetItem(item, count);
    }
    // Needs an open level whose bar holds the item, since the lookup result is dereferenced.
    bool TapBooster(GameItem::Type item) { return Tap(*BoosterOf(item)); }
    bool OpenLevel1() { return OpenLevel(Definition(1)); }

    // In order of arrival, each with the item, the bubble kind it loads (None for an item that is
    // no bubble) and the tutorial flag.
    std::vector<Click> clicks;

private:
    engine::Delegate<void(GameItem::Type, BubbleType::Type, bool)> m_record;
};

// Puts three states side by side: lava is not unlocked, fire is unlocked with two, bomb is
// unlocked with none. A locked booster loses its button, item picture and count, while an empty
// one keeps a live button because the tap on it is what leads to the buy popup.
TEST_F(PlaySceneFixedBar, ShowsEveryBoosterLockedUntilUnlockedAndAPlusWhenNoneIsLeft) {
    Own(GameItem::FireBubble, 2);
    Own(GameItem::BombBubble, 0);
    ASSERT_TRUE(OpenLevel1());
    EXPECT_EQ(engine::Object::FindObjectOfType<Play::BoosterBarManager>(), nullptr)
        << "the fixed bar takes used boosters itself; a side-bar owner would take them twice";
    ASSERT_EQ(Bar()->m_bootserList().size(), 6u);

    const Play::UIBooster* lava = BoosterOf(GameItem::LavaBubble);
    EXPECT_EQ(lava->_backgroundImage->sprite(), lava->_lockBgSprite);
    EXPECT_FALSE(lava->m_button->interactable());
    EXPECT_FALSE(lava->_itemImage->enabled());
    EXPECT_FALSE(lava->_countImageBg->gameObject()->activeSelf());
    EXPECT_FALSE(lava->_blockImage->gameObject()->activeSelf());

    const Play::UIBooster* fire = BoosterOf(GameItem::FireBubble);
    EXPECT_EQ(fire->_backgroundImage->sprite(), fire->_normalBgSprite);
    EXPECT_TRUE(fire->m_button->interactable());
    EXPECT_TRUE(fire->_itemImage->enabled());
    EXPECT_TRUE(fire->_countImageBg->gameObject()->activeSelf());
    // An unlocked booster shows its block through the image's enabled flag, whereas the locked
    // look above switches off the whole object, so the two states are checked in different ways.
    EXPECT_FALSE(fire->_blockImage->enabled()) << "not blocked";
    EXPECT_EQ(fire->_countText->text(), "2");
    const Play::UIBooster* bomb = BoosterOf(GameItem::BombBubble);
    EXPECT_EQ(bomb->_countText->text(), "+");
    EXPECT_TRUE(bomb->m_button->interactable()) << "a tap offers one for coins";
    EXPECT_EQ(bomb->ToString(), "[InventoryItem: type=BombBubble]");

    // The looks follow the inventory.
    Items().SetItem(GameItem::FireBubble, 0);
    // No frame is stepped after the change, so the label has to follow the inventory within the
    // same call.
    EXPECT_EQ(fire->_countText->text(), "+");
    Player::Instance()->UnlockItem(GameItem::LavaBubble);
    EXPECT_EQ(lava->_backgroundImage->sprite(), lava->_normalBgSprite);
    EXPECT_EQ(lava->_countText->text(), "2") << "the amount the unlock hands out";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// Follows one purchase from end to end: the tap on the plus opens the popup without a click,
// buying closes it, and only then does the click arrive that loads the bomb, with no second tap on
// the bar.
TEST_F(PlaySceneFixedBar, ABoosterBoughtFromThePlusIsUsedAtOnce) {
    Own(GameItem::BombBubble, 0);
    Items().SetItem(GameItem::Coin, 500);
    ASSERT_TRUE(OpenLevel1());
    ASSERT_TRUE(TapBooster(GameItem::BombBubble));
    ASSERT_TRUE(BuyPopupUp());
    EXPECT_EQ(BuyPopup()->m_itemType(), GameItem::BombBubble);
    EXPECT_TRUE(clicks.empty()) << "nothing to use yet";

    ASSERT_TRUE(Tap(*BuyPopup()->m_buyButton));
    ASSERT_TRUE(StepUntil([] { return !BuyPopupUp(); }, 120));
    StepFrames(2);
    EXPECT_EQ(clicks, (std::vector<Click>{{GameItem::BombBubble, BubbleType::BombBubble, false}}));
    EXPECT_EQ(FrontType(), BubbleType::BombBubble) << "the bought bomb is in the turret";
    // One bomb costs 180, which leaves 320 of the 500 coins.
    EXPECT_EQ(Items().GetItemCount(GameItem::Coin), 500 - 180);
    EXPECT_EQ(Items().GetItemCount(GameItem::BombBubble), 1) << "loaded, not yet used";
    EXPECT_EQ(BoosterOf(GameItem::BombBubble)->_countText->text(), "1");
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// Coins short (the buy button takes no tap) or coins enough but the popup closed: nothing bought,
// nothing used.
struct UnboughtCase {
    // What the player owns when the level opens; 100 is below the price of 180, 500 is above it.
    int coins;
    // Whether the buy button is tapped before the popup is closed.
    bool tapBuy;
};

class ClosedUnbought : public PlaySceneFixedBar, public testing::WithParamInterface<UnboughtCase> {};

// With {100, true} the tap on the buy button has no effect because 100 coins do not cover the
// price; with {500, false} the coins would do but the button is left alone. Both then close the
// popup and must end with the same state they began with.
TEST_P(ClosedUnbought, LeavesTheBoosterAndTheCoinsAsTheyWere) {
    const auto [coins, tapBuy] = GetParam();
    Own(GameItem::BombBubble, 0);
    Items().SetItem(GameItem::Coin, coins);
    ASSERT_TRUE(OpenLevel1());
    ASSERT_TRUE(TapBooster(GameItem::BombBubble));
    ASSERT_TRUE(BuyPopupUp());
    if (tapBuy) {
        ASSERT_TRUE(Tap(*BuyPopup()->m_buyButton));
    }
    // Checked again after the buy tap: a purchase would close the popup, so it must still be open
    // for the Close button to be tapped.
    ASSERT_TRUE(BuyPopupUp());
    ASSERT_TRUE(Tap(*BuyPopupClose()));
    ASSERT_TRUE(StepUntil([] { return !BuyPopupUp(); }, 120));
    // Two further frames, so that a use arriving shortly after the popup has gone would still be
    // caught by the empty check.
    StepFrames(2);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(FrontType(), BubbleType::RegularBubble);
    EXPECT_EQ(Items().GetItemCount(GameItem::Coin), coins);
    EXPECT_EQ(Items().GetItemCount(GameItem::BombBubble), 0);
    EXPECT_EQ(BoosterOf(GameItem::BombBubble)->_countText->text(), "+");
}

// The case names come from tapBuy alone and gtest demands unique names, so a further case with the
// same flag needs another naming rule.
INSTANTIATE_TEST_SUITE_P(Popup, ClosedUnbought,
                         testing::Values(UnboughtCase{100, true}, UnboughtCase{500, false}),
                         [](const auto& param) { return param.param.tapBuy ? "CoinsShort" : "Closed"; });

// Two bottles are owned, so it is the block and not an empty stock that stops the second tap. The
// click carries BubbleType::None because the bottle loads no bubble.
TEST_F(PlaySceneFixedBar, TheMagicBottleIsBlockedAfterAClickUntilTheNextGameStart) {
    Own(GameItem::MagicBottle, 2);
    ASSERT_TRUE(OpenLevel1());
    const Play::UIBooster* bottle = BoosterOf(GameItem::MagicBottle);
    ASSERT_TRUE(TapBooster(GameItem::MagicBottle));
    EXPECT_EQ(clicks, (std::vector<Click>{{GameItem::MagicBottle, BubbleType::None, false}}));
    EXPECT_TRUE(bottle->m_blocked());
    EXPECT_TRUE(bottle->_blockImage->enabled());
    // The tap itself still succeeds on a blocked booster; the missing second click is what shows
    // the block.
    ASSERT_TRUE(TapBooster(GameItem::MagicBottle));
    EXPECT_EQ(clicks.size(), 1u) << "blocked";

    GamePlayScene::m_gameMode()->RestartGame();
    ASSERT_TRUE(TurnEnds());
    EXPECT_FALSE(bottle->m_blocked());
    EXPECT_FALSE(bottle->_blockImage->enabled());
    ASSERT_TRUE(TapBooster(GameItem::MagicBottle));
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PlaySceneFixedBar, AShotThatUsedABoosterTakesItFromTheInventoryOnce) {
    Own(GameItem::FireBubble, 2);
    Own(GameItem::LavaBubble, 1);
    ASSERT_TRUE(OpenLevel1());
    ASSERT_TRUE(TapBooster(GameItem::FireBubble));
    ASSERT_EQ(FrontType(), BubbleType::FireBubble);
    ASSERT_TRUE(Shoot(engine::Vector2::up()));
    ASSERT_TRUE(TurnEnds());
    // Two minus the one shot. If the same use were taken twice, the count would be 0 here.
    EXPECT_EQ(Items().GetItemCount(GameItem::FireBubble), 1);
    EXPECT_EQ(BoosterOf(GameItem::FireBubble)->_countText->text(), "1");

    // A notice naming only the bubble kind takes the booster of that kind; one outside the table nothing.
    CurrentEventManager::Publish(
        Play::Event::OnComsumeInventoryItemEvent{GameItem::None, BubbleType::LavaBubble});
    EXPECT_EQ(Items().GetItemCount(GameItem::LavaBubble), 0);
    EXPECT_EQ(BoosterOf(GameItem::LavaBubble)->_countText->text(), "+");
    CurrentEventManager::Publish(
        Play::Event::OnComsumeInventoryItemEvent{GameItem::None, BubbleType::RegularBubble});
    EXPECT_EQ(Items().GetItemCount(GameItem::FireBubble), 1);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// One bomb is in stock, so an unlocked bar would answer the tap with a click and not with the buy
// popup.
TEST_F(PlaySceneFixedBar, ALockedBarTakesNoTaps) {
    Own(GameItem::BombBubble, 1);
    ASSERT_TRUE(OpenLevel1());
    Bar()->set_m_lock(true);
    EXPECT_FALSE(Bar()->canvasGroup->interactable());
    // Tap reports success although the bar ignores it, so the lock is proved by the empty click
    // list.
    ASSERT_TRUE(TapBooster(GameItem::BombBubble));
    EXPECT_TRUE(clicks.empty());
    Bar()->set_m_lock(false);
    ASSERT_TRUE(TapBooster(GameItem::BombBubble));
    EXPECT_EQ(clicks, (std::vector<Click>{{GameItem::BombBubble, BubbleType::BombBubble, false}}));
}

// Lifting moves the booster under another parent, which could shift or resize it. The position and
// size taken beforehand are therefore compared while it is lifted, and the slot, position and
// anchor after it is put back.
TEST_F(PlaySceneFixedBar, AHighlightedBoosterRisesAboveTheBarInPlaceAndGoesBackToItsSlot) {
    ASSERT_TRUE(OpenLevel1());
    Play::UIBooster* fire = BoosterOf(GameItem::FireBubble);
    auto* rect = static_cast<engine::RectTransform*>(fire->transform());
    engine::Transform* slot = rect->parent();
    const engine::Vector3 where = rect->position();
    const engine::Rect box = rect->rect();

    EXPECT_EQ(Bar()->HighlightItem(GameItem::FireBubble, true), fire);
    EXPECT_EQ(rect->parent(), Bar()->_highlightRoot.get());
    EXPECT_EQ(Bar()->m_curHighlightBooster(), fire);
    EXPECT_NEAR((rect->position() - where).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(rect->rect().width, box.width, 1e-3f);
    EXPECT_NEAR(rect->rect().height, box.height, 1e-3f);
    EXPECT_EQ(Bar()->HighlightItem(GameItem::BombBubble, true), nullptr) << "one at a time";
    // The refused second highlight logs exactly one error, which is why this test has no check for
    // an error-free log.
    EXPECT_EQ(logs().ErrorCount(), 1);

    EXPECT_EQ(Bar()->HighlightItem(GameItem::FireBubble, false), fire);
    EXPECT_EQ(rect->parent(), slot);
    EXPECT_EQ(Bar()->m_curHighlightBooster(), nullptr);
    EXPECT_NEAR((rect->position() - where).magnitude(), 0.0f, 1e-3f);
    // The upper anchor is back at the top right corner of the slot, so the booster follows its
    // slot again.
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(Bar()->HighlightItem(GameItem::FireBubble, false), nullptr) << "nothing lifted";
}

}  // namespace
}  // namespace KelvoGame::Bubble
