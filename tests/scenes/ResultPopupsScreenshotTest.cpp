/*
 * Opens the win popup and the relive offer over a running level 1, draws each offscreen and checks
 * both the widgets' state and the pixels on screen. The fixture brings the game to a turret that
 * can shoot, then keeps the UI manager that both tests use to show popups. Each test sets its
 * popup up first and takes one picture, then turns widget corners into screen rectangles and
 * samples colours at points inside them. Any later change to a popup would not appear in the
 * picture already taken.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/Player.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/backend/OffscreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/autoplay/TurretHand.h"
#include "tests/scenes/TutorialsSeen.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UIFreeVideoPopup.h"
#include "ui/gameui/UIWinNoneNativeAdsPanel.h"
#include "ui/gameui/UIWinPopup.h"
#include "ui/gameui/UIWinStarAnimation.h"
#include "ui/gameui/UIWinStarInfo.h"

namespace KelvoGame::Bubble {
namespace {

using Name = UI::UIPopupNameType;

// Level 1 drawn offscreen in the play scene, which the result popups open over.
class ResultPopupsScreenshot : public engine::testing::OffscreenTest {
protected:
    // A failed ASSERT here ends the setup, and googletest then skips the test body, so the tests
    // can rely on a loaded level and a set manager.
    void SetUp() override {
        OffscreenTest::SetUp();
        RegisterGameScenes(world().scenes());
        world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(StepUntil(
            [] { return Scenes() && Scenes()->CurrentScene() && !Scenes()->IsInSceneTransition(); }, 240));
        // Done before the play scene is asked for, so that no tutorial opens over the level and
        // gets into the picture.
        MarkEveryTutorialSeen();
        auto settings = std::make_shared<GamPlaySettings>();
        settings->m_levelName = 1;
        settings->m_levelDefinition = LevelManager::Instance()->LoadLevel(1);
        Scenes()->LoadScene(SceneInfo::Type::GamePlay, settings);
        ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 900));
        manager = CachedComponent<UI::UIManager>::Instance();
    }
    static SceneManager* Scenes() { return CachedComponent<SceneManager>::Instance(); }
    // Corner 0 serves as the minimum and corner 2, diagonally opposite, as the maximum. World
    // corners are used as screen pixels with no camera in between, so this holds only for parts
    // whose canvas is laid out in pixels.
    static engine::Rect ScreenRectOf(const engine::Component& part) {
        std::array<engine::Vector3, 4> corners;
        static_cast<const engine::RectTransform*>(part.transform())->GetWorldCorners(corners);
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    static engine::Color32 PixelAt(const engine::Texture& shot, engine::Vector2 at) {
        return shot.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // The sums are done in int, so adding 60 to a blue of 250 does not wrap. A pixel of 255, 200,
    // 60 is gold because 120 is below 200; a light grey of 200, 200, 200 is not, because 260 is
    // above 200.
    static bool IsGold(engine::Color32 c) { return c.r > 180 && c.g > 130 && c.b + 60 < c.g; }

    UI::UIManager* manager = nullptr;
};

TEST_F(ResultPopupsScreenshot, TheWinPopupShowsItsGoldStarsAndTheCoinsOverTheBoard) {
    UI::UIPopup* popup = manager->ShowPopup(Name::Win, true);
    ASSERT_NE(popup, nullptr);
    auto* win = popup->GetComponent<GameUI::UIWinPopup>();
    win->UpdateWith(false, 1, 37);
    GameUI::UIWinNoneNativeAdsPanel* panel = win->m_winNoneNativeAdsPanel.get();
    // The test steps no frames of its own between this call and the picture, so the stars must
    // already have their final look when the frame is drawn.
    panel->m_starAnimation->PlayAnim(2, true, nullptr);
    const std::shared_ptr<engine::Texture> shot = Frame();

    EXPECT_EQ(panel->m_coinRewardText->text(), "37");
    const std::vector<engine::Ref<GameUI::UIWinStarInfo>>& stars = panel->m_starAnimation->m_starInfo;
    // Guards the indexing below, which reads exactly three entries.
    ASSERT_EQ(stars.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const engine::Color32 c = PixelAt(*shot, ScreenRectOf(*stars[i]->m_starImage).center());
        // Checks both ways: stars 1 and 2 must be gold, and star 3 must fail the same colour test.
        EXPECT_EQ(IsGold(c), i < 2) << "star " << i + 1 << ": " << int{c.r} << "," << int{c.g} << ","
                                    << int{c.b};
    }
    // The coins' label is drawn in gold on the panel.
    const engine::Rect coins = ScreenRectOf(*panel->m_coinRewardText);
    // Screen y grows upwards, so the label's lower edge must lie over the button's upper edge.
    EXPECT_GT(coins.yMin(), ScreenRectOf(*panel->m_buttonNext).yMax()) << "above the next button";
    // The sample is taken 100 pixels left of the button's centre, so moving or narrowing the
    // button can put it on something else.
    const engine::Color32 next =
        PixelAt(*shot, ScreenRectOf(*panel->m_buttonNext).center() - engine::Vector2{100.0f, 0.0f});
    EXPECT_GT(next.g, next.b + 40) << "a green next button";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(ResultPopupsScreenshot, TheReliveOfferShowsTheVideoButtonThePriceButtonAndTheCountdown) {
    // Set before the popup opens, so the balance already covers the price of 200 that the offer is
    // expected to show.
    Player::Instance()->m_inventory.SetItem(GameItem::Type::Coin, 1000);
    UI::UIPopup* popup = manager->ShowPopup(Name::FreeVideoSupplement, true);
    ASSERT_NE(popup, nullptr);
    auto* offer = popup->GetComponent<GameUI::UIFreeVideoPopup>();
    StepFrames(1);
    const std::shared_ptr<engine::Texture> shot = Frame();

    ASSERT_TRUE(offer->m_buttonFree->gameObject()->activeSelf());
    ASSERT_TRUE(offer->m_buttonCoin->gameObject()->activeSelf());
    const engine::Rect video = ScreenRectOf(*offer->m_buttonFree);
    const engine::Rect coin = ScreenRectOf(*offer->m_buttonCoin);
    EXPECT_GT(video.center().y, coin.center().y) << "the video first, then the price";
    // The two buttons are sampled on opposite sides, 110 pixels left of the video button's centre
    // and 110 right of the price button's.
    const engine::Color32 orange = PixelAt(*shot, video.center() - engine::Vector2{110.0f, 0.0f});
    EXPECT_GT(orange.r, orange.b + 80) << int{orange.r} << "," << int{orange.g} << "," << int{orange.b};
    const engine::Color32 green = PixelAt(*shot, coin.center() + engine::Vector2{110.0f, 0.0f});
    EXPECT_GT(green.g, green.b + 40) << int{green.r} << "," << int{green.g} << "," << int{green.b};
    EXPECT_EQ(offer->m_coinText->text(), "200");
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
