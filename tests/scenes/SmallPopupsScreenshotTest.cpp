#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "app/LoadingUI.h"
#include "app/LoadingUIManager.h"
#include "app/MainLogoUI.h"
#include "app/Player.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GameOffscreen.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UITopBar.h"
#include "ui/inout/UIInOutAnimation.h"
#include "ui/startgame/LevelStartOpener.h"
#include "ui/startgame/UIStartGamePopup.h"
#include "ui/startgame/UIStartGame_Item.h"

namespace KelvoGame::Bubble {
namespace {

using Name = UI::UIPopupNameType;

// The game drawn offscreen at the level select, which the popups open over.
class SmallPopupsScreenshot : public GameOffscreenTest {
protected:
    void SetUp() override {
        GameOffscreenTest::SetUp();
        CachedComponent<SceneManager>::Instance()->LoadScene(Type::Level, nullptr, 0.0f);
        ASSERT_TRUE(Reach(Type::Level));
        ASSERT_TRUE(StepUntil(
            [] {
                return !LoadingUIManager::Instance()->m_loadingUI->gameObject()->activeSelf() &&
                       !LoadingUIManager::Instance()->m_mainLogoUI->IsShow();
            },
            240));
        StepFrames(30);  // the screen opens with the overlay gone: the coin bar drops in over 0.35 s
        manager = CachedComponent<UI::UIManager>::Instance();
    }
    // The screen rectangle of the popup's panel.
    static engine::Rect PanelOf(const UI::UIPopup& popup) { return ScreenRectOf(*popup.m_mainAnimation); }
    static int Brightness(engine::Color32 c) { return int{c.r} + int{c.g} + int{c.b}; }
    static engine::Rect ScreenRectOf(const engine::Component& part) {
        std::array<engine::Vector3, 4> corners;
        static_cast<const engine::RectTransform*>(part.transform())->GetWorldCorners(corners);
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    static engine::Color32 PixelIn(const engine::Texture& shot, const engine::Rect& rect) {
        return shot.GetPixel(static_cast<int>(rect.center().x), static_cast<int>(rect.center().y));
    }

    UI::UIManager* manager = nullptr;
};

TEST_F(SmallPopupsScreenshot, EachSmallPopupDrawsItsPanelInTheMiddleOverTheDimmedScene) {
    const std::shared_ptr<engine::Texture> before = Frame();
    for (Name name : {Name::BuyBooster, Name::HaveFun, Name::RateSupplement, Name::UnlockItem, Name::TaskHint,
                      Name::FacebookLogin}) {
        UI::UIPopup* popup = manager->ShowPopup(name, true);
        ASSERT_NE(popup, nullptr) << UI::ToName(name);
        const std::shared_ptr<engine::Texture> shot = Frame();
        const engine::Rect panel = PanelOf(*popup);
        EXPECT_NEAR(panel.center().x, 360.0f, 1.0f) << UI::ToName(name);
        EXPECT_NEAR(panel.center().y, 640.0f, 1.0f) << UI::ToName(name);
        // The card inside the wooden frame: a light cream, brighter in red than in blue.
        const engine::Color32 card =
            shot->GetPixel(static_cast<int>(panel.xMin() + 34.0f), static_cast<int>(panel.center().y));
        EXPECT_GT(Brightness(card), 600)
            << UI::ToName(name) << ": " << int{card.r} << "," << int{card.g} << "," << int{card.b};
        EXPECT_GT(card.r, card.b + 15) << UI::ToName(name);
        // Beside the panel the scene shows through the backdrop, darker than without the popup.
        const int bx = static_cast<int>(panel.xMin() - 30.0f);
        const int by = static_cast<int>(panel.center().y);
        EXPECT_LT(Brightness(shot->GetPixel(bx, by)) + 60, Brightness(before->GetPixel(bx, by)))
            << UI::ToName(name);
        manager->HidePopup(name, true);
    }
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The level select's bar started after the kernel had loaded: it shows the coins and follows them.
TEST_F(SmallPopupsScreenshot, TheLevelSelectsCoinBarFollowsTheCoins) {
    auto* bar = engine::Object::FindObjectOfType<GameUI::UITopBar>();
    ASSERT_NE(bar, nullptr);
    Inventory& items = Player::Instance()->m_inventory;
    EXPECT_EQ(bar->m_coinText->text(), std::to_string(items.GetItemCount(GameItem::Type::Coin)));
    items.SetItem(GameItem::Type::Coin, 4321);
    EXPECT_EQ(bar->m_coinText->text(), "4321");
    std::array<engine::Vector3, 4> corners;
    static_cast<engine::RectTransform*>(bar->transform())->GetWorldCorners(corners);
    EXPECT_GT(corners[2].y, 1280.0f - 30.0f) << "at the top of the screen";
}

TEST_F(SmallPopupsScreenshot, TheLevelsItemsSitInARowOverTheDimmedLevelSelectWithPlayBelow) {
    Player::Instance()->m_inventory.SetItem(GameItem::Coin, 1000);
    ASSERT_TRUE(GameUI::OpenStartGamePopup(1));
    UI::UIPopup* popup =
        CachedComponent<UI::UIManager>::Instance()->GetPopupByName(UI::UIPopupNameType::StartGame);
    auto* start = popup->GetComponent<GameUI::UIStartGamePopup>();
    ASSERT_TRUE(StepUntil([start] { return start->m_showAnimCompleted(); }, 120));
    start->m_items[1]->OnGetButtonClick();  // the aiming line, bought
    const std::shared_ptr<engine::Texture> shot = Frame();

    const engine::Rect panel = PanelOf(*popup);
    EXPECT_NEAR(panel.center().x, 360.0f, 1.0f);
    EXPECT_NEAR(panel.center().y, 640.0f, 1.0f);
    // The three slots in one row across the panel's upper half, each with its item's picture.
    std::array<engine::Rect, 3> slots;
    for (int i = 0; i < 3; ++i)
        slots[i] = ScreenRectOf(*start->m_items[i]->m_image);
    EXPECT_NEAR(slots[0].center().y, slots[2].center().y, 0.5f);
    EXPECT_LT(slots[0].xMax(), slots[1].xMin());
    EXPECT_LT(slots[1].xMax(), slots[2].xMin());
    EXPECT_GT(slots[1].center().y, panel.center().y);
    // The bought slot wears its green tick; the others have none.
    const engine::Color32 tick = PixelIn(*shot, ScreenRectOf(*start->m_items[1]->m_selectedImg));
    EXPECT_GT(tick.g, tick.r + 40) << int{tick.r} << "," << int{tick.g} << "," << int{tick.b};
    EXPECT_FALSE(start->m_items[0]->m_selectedImg->gameObject()->activeSelf());
    // The green play button at the bottom, under the slots.
    const engine::Rect play = ScreenRectOf(*start->m_playButton);
    EXPECT_LT(play.center().y, panel.center().y - 200.0f);
    const engine::Color32 face =
        shot->GetPixel(static_cast<int>(play.center().x - 100.0f), static_cast<int>(play.center().y));
    EXPECT_GT(face.g, face.b + 40) << int{face.r} << "," << int{face.g} << "," << int{face.b};
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
