/*
 * Runs the game's small popups, the coin bar and the side panel as the production builders make
 * them, against real catalogues and the player's inventory. A test sets item counts through Items,
 * brings a popup up through the manager and taps its parts at their measured screen positions.
 * Effects on coins, texts and events are checked straight after the call, while showing and hiding
 * need the animation frames first. The popups and the coin bar react to the same inventory, so the
 * order of setting coins and calling Init matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PopupFixture.h"
#include "app/Player.h"
#include "app/ResourceManager.h"
#include "app/SaleItemInfo.h"
#include "core/GameEvent.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/popups/CoinBarAndSlider.h"
#include "scenes/popups/SmallPopups.h"
#include "ui/gameui/UIBuyBoosterPopup.h"
#include "ui/gameui/UIFacebookLoginPopup.h"
#include "ui/gameui/UIRatePopup.h"
#include "ui/gameui/UIRateSupplementPopup.h"
#include "ui/gameui/UISliderBarCtrl.h"
#include "ui/gameui/UITaskHintPopup.h"
#include "ui/gameui/UITopBar.h"
#include "ui/gameui/UIUnlockItemPopup.h"

namespace KelvoGame::Bubble::GameUI {
namespace {

using Item = GameItem::Type;
using Name = UI::UIPopupNameType;

// The small popups as the kernel builds them, with the catalogues and the player's inventory, and the
// level select's coin bar and side panel.
class SmallPopupsTest : public UI::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The catalogues and the inventory are set up before anything is built, so they are ready
        // when the popups wake.
        ResourceManager::Instance()->Init();
        Player::Instance()->Init();
        // The parts hang on the canvas and not on root. Building them inside the template only
        // delays their waking until all of them exist.
        world().templates().Register<engine::RectTransform>("Small", [this](engine::GameObject& root) {
            Popups::BuildSmallPopups(canvas);
            topBar = Popups::BuildTopBar(canvas);
            slider = Popups::BuildSideSlider(canvas);
            (void)root;
        });
        engine::Object::Instantiate("Small", canvas);
        StepFrames(1);
        // Raised last, once the popups and bars have had a frame to start.
        GameEvent::OnKernelLoaded();
    }

    // The name must belong to a popup the manager already knows, with T on the popup's own object.
    template <typename T>
    T* Content(Name name) {
        return manager->GetPopupByName(name)->GetComponent<T>();
    }
    // Shown as its opener shows it, its In animation over.
    template <typename T>
    T* Open(Name name) {
        manager->ShowPopup(name, false);
        // Lets the panel come to rest before a test reads or taps its parts.
        StepFrames(kAnimationFrames);
        return Content<T>(name);
    }
    bool Up(Name name) { return Shown(manager->GetPopupByName(name)); }
    // The screen point of a child of a popup's panel.
    engine::Vector2 ScreenOf(engine::Component* part) {
        // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 200) and (300, 280)
        // give (200, 240). World units serve as screen pixels because the canvas is one unit a
        // pixel.
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform*>(part->transform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    void TapOn(engine::Component* part) { input().Tap(ScreenOf(part)); }
    Inventory& Items() { return Player::Instance()->m_inventory; }
    // Reads the price from the catalogue, so the tests hold when prices change. The item must have
    // an in-game sale entry.
    static int PriceOf(Item item) {
        return ResourceManager::Instance()
            ->m_saleItemInfo->GetItemByGameItemType(item, SaleItemInfo::SaleAt::InGame)
            ->m_coin;
    }

    // Both are set by the builder in SetUp and live as long as the canvas.
    UITopBar* topBar = nullptr;
    UISliderBarCtrl* slider = nullptr;
};

TEST_F(SmallPopupsTest, BuyingWithExactlyThePriceLeavesNoCoinsAndOneMoreBooster) {
    const int price = PriceOf(Item::BombBubble);
    // Exactly the price is the boundary case: the purchase must go through and leave 0 coins,
    // while the boosters go from 2 to 3.
    Items().SetItem(Item::Coin, price);
    Items().SetItem(Item::BombBubble, 2);
    manager->PushPopup(Name::BuyBooster, true, false);
    auto* buy = Content<UIBuyBoosterPopup>(Name::BuyBooster);
    // Init picks the item and settles the texts and the button for the coins held at that moment,
    // so the coins are set before it.
    buy->Init(Item::BombBubble);
    std::vector<UIBuyBoosterPopup*> bought;
    buy->m_onBuyCompleteEvent.Subscribe(engine::Delegate<void(UIBuyBoosterPopup*)>::FromCallable(
        [&bought](UIBuyBoosterPopup* p) { bought.push_back(p); }));
    StepFrames(kAnimationFrames);
    EXPECT_EQ(buy->m_coinText->text(), std::to_string(price));
    EXPECT_FALSE(buy->m_descText->text().empty());

    TapOn(buy->m_buyButton.get());
    // The purchase and its event happen within the tap; only the closing of the popup needs the
    // frames below.
    EXPECT_EQ(Items().GetItemCount(Item::Coin), 0);
    EXPECT_EQ(Items().GetItemCount(Item::BombBubble), 3);
    EXPECT_EQ(bought, std::vector<UIBuyBoosterPopup*>{buy});
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(Up(Name::BuyBooster));
    // The popup was pushed, so closing itself must also take it off the manager's stack.
    EXPECT_TRUE(manager->StackedPopups().empty());
    EXPECT_EQ(Heard("Sfx_Generic_Button_1"), 1) << "the button's click, and no purchase sound";
}

TEST_F(SmallPopupsTest, TooFewCoinsBuyNothingAndTheButtonWaitsForTheNextRefresh) {
    const int price = PriceOf(Item::LavaBubble);
    // One coin short, the nearest case that must be refused.
    Items().SetItem(Item::Coin, price - 1);
    auto* buy = Open<UIBuyBoosterPopup>(Name::BuyBooster);
    buy->Init(Item::LavaBubble);
    auto* button = buy->m_buyButton->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable());
    // The button keeps the state Init gave it, so whoever changes the coins while the popup is up
    // has to call Init again.
    Items().SetItem(Item::Coin, price);
    EXPECT_FALSE(button->interactable()) << "a coin change refreshes nothing by itself";
    Items().SetItem(Item::Coin, price - 1);
    // Called directly because a disabled button would swallow the tap. This shows that the handler
    // checks the coins itself and does not rely on the button's state.
    buy->OnBuyButtonClick();
    EXPECT_EQ(Items().GetItemCount(Item::Coin), price - 1);
    EXPECT_EQ(Items().GetItemCount(Item::LavaBubble), 0);
    EXPECT_TRUE(Up(Name::BuyBooster));
    Items().SetItem(Item::Coin, price);
    buy->Init(Item::LavaBubble);
    EXPECT_TRUE(button->interactable());
}

TEST_F(SmallPopupsTest, TheBuyPopupBringsTheCoinBarAndTakesItAwayOutsideTheLevelSelect) {
    topBar->Hide(true);
    ASSERT_FALSE(topBar->gameObject()->activeSelf());
    // Changed while the bar is hidden, so the bar must show the current count when the popup
    // brings it back.
    Items().SetItem(Item::Coin, 345);
    Open<UIBuyBoosterPopup>(Name::BuyBooster);
    EXPECT_TRUE(topBar->gameObject()->activeSelf());
    EXPECT_EQ(topBar->m_coinText->text(), "345");
    manager->HidePopup(Name::BuyBooster, false);
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(topBar->gameObject()->activeSelf()) << "no level select is loaded";
}

TEST_F(SmallPopupsTest, TheCoinBarFollowsEveryCoinChangeAndShowsOnlyWhenHidden) {
    Items().SetItem(Item::Coin, 120);
    EXPECT_EQ(topBar->m_coinText->text(), "120");
    // A change to another item must leave the coin text alone.
    Items().SetItem(Item::BombBubble, 9);
    EXPECT_EQ(topBar->m_coinText->text(), "120");
    const float place = static_cast<engine::RectTransform*>(topBar->transform())->anchoredPosition().y;
    topBar->Show(false);
    // Show on a visible bar does nothing, so no In animation may start.
    EXPECT_FALSE(topBar->m_topBarAnim->IsAnimating(UI::InOut::UIAnimationType::In)) << "already shown";
    topBar->Hide(false);
    StepFrames(5);
    // Five frames into the Out animation the bar is still active, so this call is ignored and the
    // bar goes on leaving. A caller who wants it back must ask again once it is hidden.
    topBar->Show(false);
    EXPECT_TRUE(topBar->m_topBarAnim->IsAnimating(UI::InOut::UIAnimationType::Out)) << "still leaving";
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(topBar->gameObject()->activeSelf());
    topBar->Show(false);
    StepFrames(kAnimationFrames);
    // The bar has to come back to the height measured before it was hidden, with no drift from the
    // round trip.
    EXPECT_NEAR(static_cast<engine::RectTransform*>(topBar->transform())->anchoredPosition().y, place, 1e-3f);
}

TEST_F(SmallPopupsTest, TheRatePromptsReportTheirButtonOnceAShowingAndStayUp) {
    int rated = 0;
    // One counter serves both prompts, so the total goes from 1 after the first tap to 2 after the
    // second.
    const auto count = engine::Delegate<void()>::FromCallable([&rated] { ++rated; });
    auto* afterWin = Open<UIRatePopup>(Name::HaveFun);
    afterWin->m_onButtonFreeClickEvent.Subscribe(count);
    TapOn(afterWin->m_buttonFree.get());
    EXPECT_EQ(rated, 1);
    EXPECT_TRUE(Up(Name::HaveFun)) << "the opener hides it";
    manager->HidePopup(Name::HaveFun, true);
    // Hiding drops the listeners, so an opener has to subscribe again at each showing.
    EXPECT_TRUE(afterWin->m_onButtonFreeClickEvent.Empty()) << "listeners go with the hide";

    auto* afterLoss = Open<UIRateSupplementPopup>(Name::RateSupplement);
    afterLoss->m_onButtonRateClickEvent.Subscribe(count);
    TapOn(afterLoss->m_buttonFree.get());
    EXPECT_EQ(rated, 2);
    EXPECT_TRUE(Up(Name::RateSupplement));
    EXPECT_EQ(Heard("Sfx_Generic_Button_1"), 2);
}

TEST_F(SmallPopupsTest, TheUnlockPopupPresentsTheItemAndItsButtonClosesIt) {
    manager->PushPopup(Name::UnlockItem, true, false);
    auto* unlock = Content<UIUnlockItemPopup>(Name::UnlockItem);
    // Given after the popup is pushed; the texts are then compared with the catalogue entry of the
    // same item.
    unlock->SetItemType(Item::FireBubble);
    StepFrames(kAnimationFrames);
    const GameItemInfo::Item* item =
        ResourceManager::Instance()->m_gameItemInfo->GetItemInfo(Item::FireBubble);
    EXPECT_EQ(unlock->m_titleText->text(), item->m_unlockTitle);
    EXPECT_EQ(unlock->m_descText->text(), item->m_unlockDesc);
    TapOn(unlock->m_continueButton.get());
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(Up(Name::UnlockItem));
}

TEST_F(SmallPopupsTest, TheTaskHintGoesOnATapAnywhereWithTheDialogSoundBothWays) {
    // Seeded as a first showing. The check at the end reads with a default of 1, so only a 0 that
    // was really stored passes.
    engine::Preferences::SetInt("IsFirstShowTask", 1);
    Open<UITaskHintPopup>(Name::TaskHint);
    EXPECT_EQ(Heard("Sfx_Show_Dialog"), 1);
    // Screen point (60, 80), close to the bottom left corner, so the tap cannot be on a button of
    // the panel.
    input().Tap(Screen({-300.0f, -560.0f}));  // far from the panel
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(Up(Name::TaskHint));
    EXPECT_EQ(Heard("Sfx_Show_Dialog"), 2);
    EXPECT_EQ(engine::Preferences::GetInt("IsFirstShowTask", 1), 0);
}

TEST_F(SmallPopupsTest, TheSocialLoginAsksTheHostAndCancelCloses) {
    auto* login = Open<UIFacebookLoginPopup>(Name::FacebookLogin);
    auto& host = dynamic_cast<engine::DesktopHost&>(*engine::HostSystem::Current());
    // Drops the calls made during setup, so that a match below can only come from the login
    // button.
    host.ClearCalls();
    TapOn(login->m_buttonLogin.get());
    const auto& calls = host.calls();
    EXPECT_TRUE(
        std::any_of(calls.begin(), calls.end(), [](const auto& c) { return c.method == "facebookLogin"; }));
    // Both buttons are locked once the request is out, so the player can neither repeat nor cancel
    // it from here.
    EXPECT_FALSE(login->m_buttonLogin->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(login->m_buttonCancel->GetComponent<engine::Button>()->interactable());
    // Hiding and showing again must unlock the buttons, or a login that got no answer would leave
    // the popup stuck.
    manager->HidePopup(Name::FacebookLogin, true);
    manager->ShowPopup(Name::FacebookLogin, true);
    EXPECT_TRUE(login->m_buttonCancel->GetComponent<engine::Button>()->interactable())
        << "fresh at each showing";
    TapOn(login->m_buttonCancel.get());
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(Up(Name::FacebookLogin));
}

TEST_F(SmallPopupsTest, TheSidePanelOpensOnATabSwitchesTabsAndClosesOnTheCover) {
    auto& tabs = slider->m_sliderItems;
    EXPECT_EQ(slider->m_state(), PanelState::Closed);
    TapOn(tabs[1].m_button.get());
    EXPECT_EQ(slider->m_state(), PanelState::Openning);
    // The state turns to Openned only when the slide has ended; 32 frames cover it.
    StepFrames(32);
    EXPECT_EQ(slider->m_state(), PanelState::Openned);
    EXPECT_NEAR(slider->m_moverTr->anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_TRUE(tabs[1].m_selectedImage->enabled());
    EXPECT_TRUE(tabs[1].m_contentTr->gameObject()->activeSelf());

    // No frame is stepped after this tap: the content and the highlight swap at once, without a
    // new slide.
    TapOn(tabs[0].m_button.get());
    EXPECT_EQ(slider->m_state(), PanelState::Openned) << "a second tab keeps it open";
    EXPECT_TRUE(tabs[0].m_contentTr->gameObject()->activeSelf());
    EXPECT_FALSE(tabs[1].m_contentTr->gameObject()->activeSelf());
    EXPECT_FALSE(tabs[1].m_selectedImage->enabled());

    input().Tap(Screen({300.0f, -500.0f}));  // on the cover, right of the panel
    EXPECT_EQ(slider->m_state(), PanelState::Closing);
    // Called in the middle of the close, it finishes that close and opens again before returning,
    // with the tab that was last selected, here 0.
    slider->OpenSlider(false, true);  // a close under way ends first
    EXPECT_EQ(slider->m_state(), PanelState::Openned);
    EXPECT_TRUE(tabs[0].m_contentTr->gameObject()->activeSelf()) << "the last tab shown";
    slider->CloseSlider(true);
    StepFrames(32);
    EXPECT_EQ(slider->m_state(), PanelState::Closed);
    // Closed, the mover is back at its stored resting x, and the highlight and the cover are gone,
    // so the cover no longer catches taps.
    EXPECT_NEAR(slider->m_moverTr->anchoredPosition().x, slider->m_defaultClosedX(), 1e-3f);
    EXPECT_FALSE(tabs[0].m_selectedImage->enabled());
    EXPECT_FALSE(slider->m_overlayObject->activeSelf());
}

}  // namespace
}  // namespace KelvoGame::Bubble::GameUI
