#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "app/LoadingUI.h"
#include "app/LoadingUIManager.h"
#include "app/MainLogoUI.h"
#include "app/Player.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/backend/OffscreenFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GameScenes.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UITopBar.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble {
namespace {

using Name = UI::UIPopupNameType;
using Type = SceneInfo::Type;

// The game drawn offscreen at the level select, which the small popups open over.
class SmallPopupsScreenshot : public engine::testing::OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        RegisterGameScenes(world().scenes());
        world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(Reach(Type::MainMenu));
        CachedComponent<SceneManager>::Instance()->LoadScene(Type::Level, nullptr, 0.0f);
        ASSERT_TRUE(Reach(Type::Level));
        ASSERT_TRUE(StepUntil(
            [] {
                return !LoadingUIManager::Instance()->m_loadingUI->gameObject()->activeSelf() &&
                       !LoadingUIManager::Instance()->m_mainLogoUI->IsShow();
            },
            240));
        manager = CachedComponent<UI::UIManager>::Instance();
    }
    bool Reach(Type type) {
        return StepUntil(
            [type] {
                SceneManager* scenes = CachedComponent<SceneManager>::Instance();
                return scenes && !scenes->IsInSceneTransition() && scenes->CurrentScene() &&
                       scenes->CurrentScene()->SceneType() == type;
            },
            240);
    }
    // The screen rectangle of the popup's panel.
    static engine::Rect PanelOf(const UI::UIPopup& popup) {
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform*>(popup.m_mainAnimation->transform())->GetWorldCorners(corners);
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    static int Brightness(engine::Color32 c) { return int{c.r} + int{c.g} + int{c.b}; }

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

}  // namespace
}  // namespace KelvoGame::Bubble
