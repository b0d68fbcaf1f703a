/*
 * Drives the counter of "more games" opens through use, regrowth, time in the background and a
 * restart of the app. The helper counts down in the world's steps while the app runs; for time
 * away it compares the wall clock with a time kept in the preferences. Tests move the clock by
 * hand and read the count, the remaining seconds and the running flag. Stored values must be in
 * place before the helper is made, because its start reads them.
 */
#include <chrono>
#include <optional>
#include <string>

#include "app/sdk/MoreGameHelper.h"
#include "engine/runtime/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::SdkSupportNS {
namespace {

using engine::Preferences;
namespace WallClock = engine::WallClock;

// The counter on the menu, driven by the world's physics steps and its focus notices.
class MoreGames : public engine::testing::WorldTest {
protected:
    MoreGameHelper* Make() {
        MoreGameHelper* made = engine::GameObject::Create("MoreGame")->AddComponent<MoreGameHelper>();
        StepFrames(1);  // Start counts the time away
        return made;
    }
    // The player leaves the app for `seconds` and comes back.
    void Away(int seconds) {
        world().NotifyApplicationFocus(false);
        // The clock moves between the two notices, so the helper sees the gap only as a difference
        // in wall time, not as steps.
        WallClock::Fix(WallClock::Now() + std::chrono::seconds{seconds});
        world().NotifyApplicationFocus(true);
    }
};

TEST_F(MoreGames, FirstLaunchHasOneOpenAndUsingItRegeneratesItInAMinute) {
    MoreGameHelper* helper = Make();
    EXPECT_EQ(helper->GetMoreGameCount(), 1);
    EXPECT_FALSE(helper->m_isRunnig());

    EXPECT_TRUE(helper->ConsumeMoreGame());
    EXPECT_FALSE(helper->ConsumeMoreGame()) << "none left";
    EXPECT_EQ(helper->GetMoreGameCount(), 0);
    EXPECT_EQ(helper->m_remainTimeInSecond(), 60.0f);

    // At 60 steps a second this is 59 s of the 60, so nothing has come back; the 61 steps after it
    // pass the full minute with one step to spare.
    StepFrames(59 * 60);
    EXPECT_EQ(helper->GetMoreGameCount(), 0);
    StepFrames(61);
    EXPECT_EQ(helper->GetMoreGameCount(), 1);
    EXPECT_FALSE(helper->m_isRunnig());
}

TEST_F(MoreGames, TimeAwayFromTheAppCounts) {
    MoreGameHelper* helper = Make();
    helper->ConsumeMoreGame();
    Away(10);
    EXPECT_EQ(helper->GetMoreGameCount(), 0);
    EXPECT_FLOAT_EQ(helper->m_remainTimeInSecond(), 50.0f);
    EXPECT_TRUE(helper->m_isRunnig());

    // 600 s would be enough for many opens, but the count stops at 1 and the timer stops with it.
    Away(600);
    EXPECT_EQ(helper->GetMoreGameCount(), 1);
    EXPECT_FALSE(helper->m_isRunnig());
}

TEST_F(MoreGames, EveryChangeReachesTheDisk) {
    MoreGameHelper* helper = Make();
    helper->ConsumeMoreGame();
    world().NotifyApplicationFocus(false);
    Preferences::Reload();  // as the next start of the app reads it
    EXPECT_EQ(Preferences::GetInt("AdGameMore", -1), 0);
    // No step ran between the use and the loss of focus, so the whole 60 s are still to go.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("RemainTimeForGameMore", 0.0f), 60.0f);
    EXPECT_EQ(Preferences::GetString("CurrentSystemTimeGameMore"),
              std::to_string(WallClock::SecondsSinceEpoch()));
}

// What the last run left in the preferences and what the start must make of it. An empty optional
// leaves its key unwritten, which differs from a stored 0.
struct Stored {
    const char* name;
    std::optional<int> count;         // "AdGameMore"
    std::optional<float> remain;      // "RemainTimeForGameMore"
    std::optional<std::string> then;  // "CurrentSystemTimeGameMore"; "now-10": 10 s before now
    int countAfter;
    float remainAfter;  // 0: no timer
};

void PrintTo(const Stored& c, std::ostream* os) {
    *os << c.name;
}

class Resume : public MoreGames, public ::testing::WithParamInterface<Stored> {};

TEST_P(Resume, StartOfTheAppCountsWhatCameBack) {
    const Stored& c = GetParam();
    const std::int64_t now = WallClock::SecondsSinceEpoch();
    if (c.count) Preferences::SetInt("AdGameMore", *c.count);
    if (c.remain) Preferences::SetFloat("RemainTimeForGameMore", *c.remain);
    if (c.then) {
        std::string text = *c.then;
        // For "now-10" the part after "now" is "-10", so the stored text is ten seconds before
        // now; texts such as "yesterday" are stored as they stand.
        if (text.rfind("now", 0) == 0) text = std::to_string(now + std::stoll(text.substr(3)));
        Preferences::SetString("CurrentSystemTimeGameMore", text);
    }
    MoreGameHelper* helper = Make();
    EXPECT_EQ(helper->GetMoreGameCount(), c.countAfter);
    EXPECT_NEAR(helper->m_remainTimeInSecond(), c.remainAfter, 1.0f / 30.0f);  // a step may have run
    EXPECT_EQ(helper->m_isRunnig(), c.remainAfter > 0.0f);
}

// A remaining time of 0 or 500 s is replaced by the full 60 s before the time away is taken off,
// so 10 s away leave 50. An unreadable, negative or future time of leaving takes nothing off: 30
// stays 30. Exactly 20 s away with 20 s left already gives the open back, and a count of -3
// becomes 0 with a full minute to wait.
INSTANTIATE_TEST_SUITE_P(
    FixedClock, Resume,
    ::testing::Values(Stored{"first launch", {}, {}, {}, 1, 0.0f},
                      Stored{"left 10 s into the minute", 0, 50.0f, "now-10", 0, 40.0f},
                      Stored{"left for 10 minutes", 0, 60.0f, "now-600", 1, 0.0f},
                      Stored{"back just as the open came back", 0, 20.0f, "now-20", 1, 0.0f},
                      Stored{"remaining time out of range", 0, 500.0f, "now-10", 0, 50.0f},
                      Stored{"no remaining time", 0, 0.0f, "now-10", 0, 50.0f},
                      Stored{"no time of leaving", 0, 30.0f, "-1", 0, 30.0f},
                      Stored{"time of leaving unreadable", 0, 30.0f, "yesterday", 0, 30.0f},
                      Stored{"time of leaving negative", 0, 30.0f, "-86400", 0, 30.0f},
                      Stored{"clock set back since", 0, 30.0f, "now+100", 0, 30.0f},
                      Stored{"negative count", -3, 0.0f, "-1", 0, 60.0f}));

}  // namespace
}  // namespace KelvoGame::SdkSupportNS
