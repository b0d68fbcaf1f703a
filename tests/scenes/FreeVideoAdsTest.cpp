#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "app/Player.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostSystem.h"
#include "engine/runtime/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/WorldTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GameScenes.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/HintRewardCoinPopup.h"
#include "ui/gameui/UIFreeVideoAds.h"

namespace KelvoGame::Bubble {
namespace {

using namespace std::chrono;
using GameUI::UIFreeVideoAds;

// The main menu's free-coins button, in the game from its kernel scene, the videos played by the
// desktop stand-in for the Android layer.
class FreeVideoAds : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::WallClock::FixLocal(local_days{year{2026} / 3 / 16} + hours{10});
        RegisterGameScenes(world().scenes());
        world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(StepUntil(
            [] {
                const SceneManager* scenes = CachedComponent<SceneManager>::Instance();
                return scenes && scenes->CurrentScene() && !scenes->IsInSceneTransition();
            },
            240));
    }
    void TearDown() override { engine::WallClock::Release(); }

    // Enters the main menu anew and waits for its free-coins button to look whether it may show.
    void EnterMenu() {
        auto* scenes = CachedComponent<SceneManager>::Instance();
        scenes->LoadScene(SceneInfo::Type::MainMenu, nullptr, 0.0f);
        // The menu's button before reads as null once it is gone; the new one may sit at its address.
        ASSERT_TRUE(StepUntil(
            [this, scenes] {
                return !scenes->IsInSceneTransition() && !button &&
                       engine::Object::FindObjectOfType<UIFreeVideoAds>();
            },
            600));
        button = engine::Object::FindObjectOfType<UIFreeVideoAds>();
        StepFrames(2);
    }
    bool Shown() const { return button->m_freeVideoButton->gameObject()->activeSelf(); }
    // A tap on the button, then the video plays to its answer; the coin reward popup is closed.
    void Watch() {
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform*>(button->m_freeVideoButton->transform())->GetWorldCorners(corners);
        input().Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
        StepFrames(90);
        m_rewardShown = RewardPopup()->gameObject()->activeSelf();
        UI::UIManager::Instance()->HidePopup(UI::UIPopupNameType::HintAwardCoin, true);
    }
    static UI::UIPopup* RewardPopup() {
        return UI::UIManager::Instance()->GetPopupByName(UI::UIPopupNameType::HintAwardCoin);
    }
    // Time passes on the calendar; the hidden button looks again within its 2 s.
    void Later(seconds wait) {
        engine::WallClock::FixLocal(floor<seconds>(engine::WallClock::LocalNow()) + wait);
        StepFrames(130);
    }
    engine::DesktopHost& Host() { return dynamic_cast<engine::DesktopHost&>(*engine::HostSystem::Current()); }
    static int Coins() { return Player::Instance()->m_inventory.GetItemCount(GameItem::Type::Coin); }

    engine::Ref<UIFreeVideoAds> button;
    bool m_rewardShown = false;  // by the last video
};

TEST_F(FreeVideoAds, AWatchedVideoPaysAHundredCoinsAndShowsTheRewardAClosedOnePaysNothing) {
    EnterMenu();
    ASSERT_TRUE(Shown());
    const int before = Coins();
    Watch();
    EXPECT_EQ(Coins(), before + UIFreeVideoAds::kRewardCoins);
    EXPECT_TRUE(m_rewardShown);
    EXPECT_EQ(RewardPopup()->GetComponent<GameUI::HintRewardCoinPopup>()->m_rewardCoinsTxt->text(), "100");
    EXPECT_FALSE(Shown()) << "not again before 300 s";
    Later(seconds{UIFreeVideoAds::FREE_BUTTON_INTERVAL - 10});
    EXPECT_FALSE(Shown());
    Later(seconds{20});
    ASSERT_TRUE(Shown());

    Host().SetRewardedVideo(false);
    Watch();
    StepFrames(120);
    EXPECT_FALSE(m_rewardShown);
    EXPECT_EQ(Coins(), before + UIFreeVideoAds::kRewardCoins) << "closed early: nothing";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(FreeVideoAds, ThreeVideosADayHoldAcrossMenuVisitsAndARestartAndANewDayStartsAgain) {
    for (int video = 0; video < 3; ++video) {
        EnterMenu();  // every video from a fresh visit of the menu
        ASSERT_TRUE(Shown()) << "video " << video + 1;
        Watch();
        Later(seconds{UIFreeVideoAds::FREE_BUTTON_INTERVAL + 1});
    }
    EnterMenu();
    EXPECT_FALSE(Shown()) << "the day's three are used";
    // A restart keeps only what was saved.
    engine::Preferences::Save();
    engine::Preferences::Reload();
    EnterMenu();
    EXPECT_FALSE(Shown()) << "after a restart too";

    engine::WallClock::FixLocal(local_days{year{2026} / 3 / 17} + hours{9});
    EnterMenu();
    EXPECT_TRUE(Shown()) << "a new day";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
