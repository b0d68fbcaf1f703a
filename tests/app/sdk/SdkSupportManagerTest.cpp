/*
 * Runs the front that the game calls for adverts, attribution events and offers, and checks the
 * decisions it makes before anything reaches the Android layer. Host answers and stored
 * preferences go in; host calls, sent tokens and paid coins come out. Replies travel the other
 * way, as messages addressed to the front's object by name, and arrive as the world steps. The
 * event table belongs to the whole process, so the fixture saves it, fills in test tokens and puts
 * it back.
 */
#include <chrono>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "app/AdjustEventInfo.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/Preferences.h"

namespace KelvoGame::SdkSupportNS {
namespace {

using engine::LogLevel;
using engine::Preferences;
using PlcType = SdkSupportManager::PlcType;
using OfferAdTaskType = SdkSupportManager::OfferAdTaskType;

// The front over the desktop host, with test tokens in the attribution event table.
class Front : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        Bubble::AdjustEventInfo& events = Bubble::AdjustEventInfo::Instance();
        // A copy taken before the first change; TearDown assigns it back so that later tests in
        // the process see the original tokens.
        saved = events;
        events.video_user = "tok_video_user";
        events.video_times = "tok_video_times";
        events.m_android_Event_Pass_Guid_Level = "tok_pass_1";
        events.m_android_Event_Pass_10_Level_Guid = "tok_pass_10";
        events.m_android_Event_Pass_30_Level_Guid = "tok_pass_30";
        // Left empty on purpose: level 75 uses it to show what happens when an event has no token.
        events.m_android_Event_Passed_Hard_Level = "";
        front = MakeFront();
    }
    void TearDown() override {
        Bubble::AdjustEventInfo::Instance() = saved;
        SdkFixture::TearDown();
    }

    // The attribution tokens sent since the last ClearCalls.
    std::vector<std::string> Sent() const {
        // Reads the recorded arguments, not the log.
        std::vector<std::string> tokens;
        for (const auto& call : host->calls())
            if (call.method == "sendAdjustEvent") tokens.push_back(std::get<std::string>(call.args.at(0)));
        return tokens;
    }
    // A reward callback that writes down what it is paid.
    SdkSupportManager::RewardCallback Payee() { return {this, &Front::PayTo}; }
    void PayTo(int coins) { paid.push_back(coins); }

    Bubble::AdjustEventInfo saved;
    SdkSupportManager* front = nullptr;
    std::vector<int> paid;
};

// The first three flags are the host's answers, the next two are the caller's wishes, and the rest
// is the result with the exact calls in order.
struct NativeCase {
    const char* name;
    bool loaded, withInterstitial, withBanner;
    bool requestPlc, canShowBanner;
    bool shows;
    std::vector<std::string> calls;
};

void PrintTo(const NativeCase& c, std::ostream* os) {
    *os << c.name;
}

class NativeAdvert : public Front, public ::testing::WithParamInterface<NativeCase> {};

TEST_P(NativeAdvert, DecidesThePanelAndTheBannerAroundIt) {
    const NativeCase& c = GetParam();
    Answer("getNativeLoaded", c.loaded);
    Answer("getNativeWithPlc", c.withInterstitial);
    Answer("getNativeWithBanner", c.withBanner);
    // The calls show SUCCESS as placement 8. The return value says whether the caller should show
    // the native panel; the banner is switched inside the call.
    EXPECT_EQ(front->NeedShowNativeAd(PlcType::SUCCESS, c.requestPlc, c.canShowBanner), c.shows);
    EXPECT_EQ(Calls(), c.calls);
}

// With requestPlc set, the banner is hidden and the host is asked for leave, even when nothing is
// loaded; the panel needs both answers to be true. Without it, a loaded advert is enough for the
// panel, and the banner stays only if the host allows it beside a native advert and the caller
// wants it. With nothing loaded, a wanted banner is shown and an unwanted one is left as it is,
// without a hide call.
INSTANTIATE_TEST_SUITE_P(
    Policy, NativeAdvert,
    ::testing::Values(
        NativeCase{"with an interstitial: loaded and allowed",
                   true,
                   true,
                   true,
                   true,
                   true,
                   true,
                   {"getNativeLoaded(8)", "hideBanner()", "getNativeWithPlc()"}},
        NativeCase{"with an interstitial: loaded, not allowed",
                   true,
                   false,
                   true,
                   true,
                   true,
                   false,
                   {"getNativeLoaded(8)", "hideBanner()", "getNativeWithPlc()"}},
        NativeCase{"with an interstitial: nothing loaded, still asked",
                   false,
                   true,
                   true,
                   true,
                   false,
                   false,
                   {"getNativeLoaded(8)", "hideBanner()", "getNativeWithPlc()"}},
        NativeCase{"loaded, banner allowed and wanted",
                   true,
                   false,
                   true,
                   false,
                   true,
                   true,
                   {"getNativeLoaded(8)", "getNativeWithBanner()", "showBanner()"}},
        NativeCase{"loaded, banner allowed, not wanted",
                   true,
                   false,
                   true,
                   false,
                   false,
                   true,
                   {"getNativeLoaded(8)", "getNativeWithBanner()", "hideBanner()"}},
        NativeCase{"loaded, banner not allowed",
                   true,
                   false,
                   false,
                   false,
                   true,
                   true,
                   {"getNativeLoaded(8)", "getNativeWithBanner()", "hideBanner()"}},
        NativeCase{"nothing loaded, banner wanted",
                   false,
                   true,
                   true,
                   false,
                   true,
                   false,
                   {"getNativeLoaded(8)", "showBanner()"}},
        NativeCase{
            "nothing loaded, no banner", false, true, true, false, false, false, {"getNativeLoaded(8)"}}));

TEST_F(Front, IconAdvertIsPlacedByItsTopLeftCorner) {
    // The point given is the centre. Left is 360 - 101 / 2 = 309.5, cut to 309, and top is 640 -
    // 50 / 2 = 615.
    front->ShowDevIconAd(360.0f, 640.0f, 101.0f, 50.0f);
    EXPECT_EQ(Calls(), std::vector<std::string>{"showDevAds(309, 615, 101, 50)"});
}

struct VideoDay {
    const char* name;
    const char* stored;  // "lastPlayVideoTimeKey" before the video; today is 2026-03-16
    bool firstOfTheDay;
};

void PrintTo(const VideoDay& c, std::ostream* os) {
    *os << c.name;
}

class VideoDays : public Front, public ::testing::WithParamInterface<VideoDay> {};

TEST_P(VideoDays, FirstVideoOfTheDayIsToldApart) {
    // Tests the first character: an empty text leaves the key unset, as on a phone where no video
    // was ever played.
    if (*GetParam().stored) Preferences::SetString("lastPlayVideoTimeKey", GetParam().stored);
    front->PlayVideo();
    const std::vector<std::string> expected =
        GetParam().firstOfTheDay ? std::vector<std::string>{"tok_video_user", "tok_video_times"}
                                 : std::vector<std::string>{"tok_video_times"};
    // The user token marks the first video of a day and comes before the token sent for each
    // video.
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(Calls().back(), "playVideoAds()");
    Preferences::Reload();  // what the disk holds
    // The day is stored as its midnight, whatever the row had there before, so an unreadable value
    // is repaired by the next video.
    EXPECT_EQ(Preferences::GetString("lastPlayVideoTimeKey"), "2026-03-16 00:00:00");
}

// A stored day later than today, as after the clock was set back, does not count as a new day.
// Text that is not a full valid date is treated like no date at all: "2026-02-30" has the right
// shape but names no day, and "2026-03-15" lacks the time.
INSTANTIATE_TEST_SUITE_P(FixedClock, VideoDays,
                         ::testing::Values(VideoDay{"never", "", true},
                                           VideoDay{"yesterday", "2026-03-15 00:00:00", true},
                                           VideoDay{"last year", "2025-03-16 00:00:00", true},
                                           VideoDay{"today", "2026-03-16 00:00:00", false},
                                           VideoDay{"clock set back", "2026-03-20 00:00:00", false},
                                           VideoDay{"not a date", "Monday", true},
                                           VideoDay{"no such day", "2026-02-30 00:00:00", true},
                                           VideoDay{"cut short", "2026-03-15", true}));

TEST_F(Front, VideosOfOneDayAreCountedAndTheNextDayStartsAgain) {
    front->PlayVideo();
    front->PlayVideo();
    // Exactly one day after the fixed start, so the date changes while the time of day stays the
    // same.
    engine::WallClock::FixLocal(kLocalStart + std::chrono::hours{24});
    front->PlayVideo();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"tok_video_user", "tok_video_times", "tok_video_times",
                                                "tok_video_user", "tok_video_times"}));
}

TEST_F(Front, WatchedVideoComesBackAsTheCompletedEvent) {
    std::vector<bool> completed;
    // The handler keeps a reference to the local vector, so no later event may arrive once the
    // test body has ended.
    front->m_onVideoWatchCompletedEvent.Subscribe(
        engine::Event<bool>::Handler::FromCallable([&](bool watched) { completed.push_back(watched); }));
    front->PlayVideo();
    StepFrames(60);  // the desktop host's video lasts a second
    EXPECT_EQ(completed, std::vector<bool>{true});
    EXPECT_TRUE(logs().Contains(
        LogLevel::Info,
        "OnSdkCallbackVideoWatchCompleted:================>called msg =desktop video watched"));
}

TEST_F(Front, OnceEventIsSentOncePerInstallAndEmptyTokensNever) {
    front->SendOnceEvent("tok_menu");
    front->SendOnceEvent("tok_menu");
    // Reading the preferences again from the disk shows that the mark for "tok_menu" was saved and
    // not just held in memory.
    Preferences::Reload();  // the app starts again
    front->SendOnceEvent("tok_menu");
    front->SendOnceEvent("");
    front->SendAdjustEvent("");
    EXPECT_EQ(Sent(), std::vector<std::string>{"tok_menu"});
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "set event name is empty!"));
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "set event id is empty!"));
}

// Of these levels 1, 10 and 30 have a token, and 75 has an empty one. Levels such as 0, 2, 9, 11
// and 76 send nothing, and the second 1 and 10 are held back because each event goes out once.
TEST_F(Front, SpecialLevelsSendTheirEventOnce) {
    for (int level : {0, 1, 2, 9, 10, 11, 30, 75, 76, 1, 10})
        front->SendSpecialLevelEvent(level);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"tok_pass_1", "tok_pass_10", "tok_pass_30"}));
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "set event name is empty!"))
        << "level 75 has no token here";
}

struct Reward {
    const char* text;
    std::vector<int> paid;
};

void PrintTo(const Reward& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class OfferRewards : public Front, public ::testing::WithParamInterface<Reward> {};

TEST_P(OfferRewards, OnlyAPositiveAmountWithinTheBoundIsPaid) {
    // Turns off the host's own reward for an offer, which would otherwise add 100 coins to what
    // the row posts.
    host->SetReply(std::string(engine::DesktopHost::kAdvertClass), "showOffer", std::nullopt);
    front->ShowOffer(OfferAdTaskType::ALL, Payee());
    host->PostMessage({"SdkSupportManager", "OnSdkOfferRewardCompleted", GetParam().text});
    // The posted message is delivered during a step; without one nothing would have been paid yet.
    StepFrames(1);
    EXPECT_EQ(paid, GetParam().paid);
}

// The whole text has to be a number, so a leading blank or trailing letters refuse it. 10000 is
// the largest amount paid and 10001 is refused outright, not lowered to the bound. 99999999999
// does not fit a 32-bit int and must not wrap round to a smaller amount.
INSTANTIATE_TEST_SUITE_P(Amounts, OfferRewards,
                         ::testing::Values(Reward{"50", {50}}, Reward{"10000", {10000}}, Reward{"0", {}},
                                           Reward{"-5", {}}, Reward{"abc", {}}, Reward{"", {}},
                                           Reward{" 50", {}}, Reward{"50coins", {}}, Reward{"10001", {}},
                                           Reward{"99999999999", {}}));

// A plain test on the parameterised fixture, so it must not call GetParam.
TEST_F(OfferRewards, EachOfferPaysOnce) {
    front->ShowOffer(OfferAdTaskType::ALL, Payee());
    EXPECT_EQ(Calls(), std::vector<std::string>{"showOffer(0)"});
    StepFrames(60);  // the desktop host pays 100 coins after a second
    // The first payment used up the waiting callback, so the repeat finds none and is dropped with
    // a warning.
    host->PostMessage({"SdkSupportManager", "OnSdkOfferRewardCompleted", "100"});  // the same reward again
    StepFrames(1);
    EXPECT_EQ(paid, std::vector<int>{100});
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "no offer waiting"));

    // A new offer puts a new callback in place, and the same amount is paid again.
    front->ShowOffer(OfferAdTaskType::ALL, Payee());
    StepFrames(60);
    EXPECT_EQ(paid, (std::vector<int>{100, 100}));
}

}  // namespace
}  // namespace KelvoGame::SdkSupportNS
