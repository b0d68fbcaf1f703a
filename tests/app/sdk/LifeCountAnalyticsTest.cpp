/*
 * Reads the life count through the wrapper over the Android layer's user data object, and sends
 * level progress, player level and user events through the analytics manager. The desktop host
 * plays the Android layer: tests give it answers or failures, then compare its recorded calls and
 * the log. A failed call must not stop the game: the life count reads as -1, and a report still
 * reaches the analytics service.
 */
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "app/sdk/NativeUserDataWrapper.h"

namespace KelvoGame::SdkSupportNS {
namespace {

using Analytics::GameAnalyticsManager;
using engine::LogLevel;

int LifeCount() {
    return NativeUserDataWrapper::Instance().m_userData().GetLifeCount();
}

class LifeCountTest : public SdkFixture {};

TEST_F(LifeCountTest, ComesFromTheHostsUserDataObject) {
    host->SetLifeCount(3);
    host->ClearCalls();
    EXPECT_EQ(LifeCount(), 3);
    EXPECT_EQ(host->CallLines(), (std::vector<std::string>{
                                     "com.kelvo.main.lib.NativeUserData.<init>()",
                                     "com.kelvo.main.lib.NativeUserData.getInstance()",
                                     "com.kelvo.main.lib.NativeUserData.getInt(\"lifeCount\")",
                                 }));
    host->SetLifeCount(1);  // the Android layer's count changes while the app is away
    // A count kept from the first read would still be 3 here, so the value has to be fetched
    // again.
    EXPECT_EQ(LifeCount(), 1);
}

// The profile checks the count's range; here a failed call must not read as a count of 0.
TEST_F(LifeCountTest, FailingCallReadsAsUnknownAndTheNextOneWorks) {
    // 5 is what the desktop host answers while no count has been set.
    EXPECT_EQ(LifeCount(), 5);
    host->SetFailure(std::string(engine::DesktopHost::kUserDataClass), "getInt", "RemoteException");
    EXPECT_EQ(LifeCount(), -1);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "NativeUserData.getInt failed: RemoteException"));
    // std::nullopt takes the failure away; the next read shows that no error state was kept.
    host->SetFailure(std::string(engine::DesktopHost::kUserDataClass), "getInt", std::nullopt);
    EXPECT_EQ(LifeCount(), 5);
}

TEST_F(LifeCountTest, UnknownWhenTheHostHasNoUserData) {
    // The failure sits on the constructor, so there is no object to ask for a count at all.
    host->SetFailure(std::string(engine::DesktopHost::kUserDataClass), "<init>", "ClassNotFoundException");
    EXPECT_EQ(LifeCount(), -1);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "the life count is unknown"));
}

class AnalyticsTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        MakeFront();
        analytics = GameAnalyticsManager::Instance();
        ASSERT_NE(analytics, nullptr);
        // Making the front and the manager can leave calls and log lines behind; clearing both
        // last keeps them out of the exact lists compared in the tests.
        host->ClearCalls();
        logs().Clear();
    }
    // The log lines of the host's analytics calls and of the analytics service, in order.
    std::vector<std::string> Reports() {
        // The service writes to the log and not to the host's call list, so the order of the two
        // can be compared only in the log.
        std::vector<std::string> lines;
        for (const auto& line : logs().lines())
            if (line.text.find("GameDataAnalytics.") != std::string::npos ||
                line.text.rfind("Analytics:", 0) == 0)
                lines.push_back(line.text);
        return lines;
    }
    GameAnalyticsManager* analytics = nullptr;
};

TEST_F(AnalyticsTest, LevelProgressGoesToTheAndroidLayerThenToTheAnalyticsService) {
    analytics->EnterLevel(7);
    analytics->PassLevel(12);
    analytics->FailLevel(3);
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             "Host: com.kelvo.main.lib.GameDataAnalytics.entryLevel(\"level-7\")",
                             "Analytics: progression start level-7",
                             "Host: com.kelvo.main.lib.GameDataAnalytics.passLevel(\"level-12\")",
                             "Analytics: progression complete level-12",
                             "Host: com.kelvo.main.lib.GameDataAnalytics.failLevel(\"level-3\")",
                             "Analytics: progression fail level-3",
                         }));
}

TEST_F(AnalyticsTest, PlayerLevelCountsFromOneAndUserEventsGoByName) {
    // 0 lies below the first player level and is sent as 1.
    analytics->SetPlayerLevel(0);
    analytics->OnEvent(static_cast<GameAnalyticsManager::EventName>(23));
    analytics->OnEvent(GameAnalyticsManager::EventName::evt_fun_dialog_only_clk_close);
    // 24 has no event name: it logs an error and adds no host call, hence three lines for four
    // requests.
    analytics->OnEvent(static_cast<GameAnalyticsManager::EventName>(24));
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "analytics.setPlayerLevel(1)",
                           "analytics.onUserEvent(\"event_start_game_open_giftbox\")",
                           "analytics.onUserEvent(\"evt_fun_dialog_only_clk_close\")",
                       }));
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "no user event 24"));
}

TEST_F(AnalyticsTest, FailingReportStillReachesTheAnalyticsService) {
    host->SetFailure(std::string(kAnalyticsClass), "passLevel", "DeadObjectException");
    analytics->PassLevel(4);
    analytics->EnterScene("MainMenuScene");
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "passLevel failed: DeadObjectException"));
    EXPECT_TRUE(logs().Contains(LogLevel::Info, "Analytics: progression complete level-4"));
    EXPECT_TRUE(logs().Contains(LogLevel::Info, "Analytics: design EnterScene:MainMenuScene"));
}

}  // namespace
}  // namespace KelvoGame::SdkSupportNS
