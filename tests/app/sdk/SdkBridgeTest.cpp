/*
 * Checks the bridge between the game and the Java classes of the Android layer. Requests and
 * queries go in through the platform interface, and the desktop host records the calls that come
 * out, which are compared as text. Tables hold one row per request or query, so a new bridge
 * method needs a row here. The remaining tests make calls fail: a single failure is logged and
 * gives a default answer, while a layer missing at the start leaves the front with a platform that
 * does nothing.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "app/sdk/AndroidAdImpl.h"
#include "app/sdk/AndroidUtility.h"

namespace KelvoGame::SdkSupportNS {
namespace {

using engine::HostObject;
using engine::LogLevel;

class Bridge : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // Cleared before the platform is made, not after, so that the calls of its making stay in
        // the list for the first test.
        host->ClearCalls();
        platform = AndroidAdImpl::Create();
        ASSERT_NE(platform, nullptr);
    }
    std::unique_ptr<AndroidAdImpl> platform;
};

TEST_F(Bridge, TakesTheHostAndAnalyticsObjectsWhenMade) {
    EXPECT_EQ(Calls(), (std::vector<std::string>{"getInstance()", "analytics.getInstance()"}));
}

// One request and the single host call it must turn into. The callable takes the interface type,
// so the row goes through the virtual method as the game does.
struct Request {
    const char* name;
    std::function<void(SdkPlatform&)> send;
    const char* call;  // what reaches the Android layer
};

void PrintTo(const Request& c, std::ostream* os) {
    *os << c.name;
}

class Requests : public Bridge, public ::testing::WithParamInterface<Request> {};

TEST_P(Requests, CallTheirJavaMethodWithTheArgumentsInOrder) {
    // Drops the two getInstance calls made during set-up; the comparison then also proves that the
    // request makes exactly one call.
    host->ClearCalls();
    GetParam().send(*platform);
    EXPECT_EQ(Calls(), std::vector<std::string>{GetParam().call});
}

// The icon's floats are cut toward zero: 10.9 becomes 10, -3.7 becomes -3 and 96.5 becomes 96.
// Values an int can't hold are bounded first, since a plain cast of them is undefined in C++: NaN
// gives 0, and 1e20 and -1e20 give the largest and smallest int. The method names are matched as
// text, so their spelling and letter case, as in "SetNoAd", are part of the contract.
INSTANTIATE_TEST_SUITE_P(
    Wire, Requests,
    ::testing::Values(
        Request{"interstitial", [](SdkPlatform& p) { p.ShowInterstitial(-1, 8); }, "showGameAd(-1, 8)"},
        Request{"more games", [](SdkPlatform& p) { p.ShowMoreGame(); }, "showMoreGameScene()"},
        Request{"banner", [](SdkPlatform& p) { p.ShowBanner(); }, "showBanner()"},
        Request{"no banner", [](SdkPlatform& p) { p.HideBanner(); }, "hideBanner()"},
        Request{"banner size", [](SdkPlatform& p) { p.SetBannerSize(true); }, "setSmallBanner(true)"},
        Request{"video", [](SdkPlatform& p) { p.PlayVideo(); }, "playVideoAds()"},
        Request{"no resume advert", [](SdkPlatform& p) { p.SetResumeAdOffNextTime(); },
                "setResumeAdOffNextTime()"},
        Request{"exit dialog", [](SdkPlatform& p) { p.ShowExitDialog(); }, "showExitDialog()"},
        Request{"rate", [](SdkPlatform& p) { p.ShowRate(); }, "showRate()"},
        Request{"native", [](SdkPlatform& p) { p.ShowNative(9, 600, 408, 60, 300); },
                "showNative(9, 600, 408, 60, 300)"},
        Request{"no native", [](SdkPlatform& p) { p.HideNative(); }, "nativeAdHide()"},
        Request{"icon", [](SdkPlatform& p) { p.ShowIconPush(10.9f, -3.7f, 96.0f, 96.5f); },
                "showDevAds(10, -3, 96, 96)"},
        Request{"icon off screen", [](SdkPlatform& p) { p.ShowIconPush(std::nanf(""), 1e20f, -1e20f, 0.0f); },
                "showDevAds(0, 2147483647, -2147483648, 0)"},
        Request{"no icon", [](SdkPlatform& p) { p.HideIconPush(); }, "hideDevAds()"},
        Request{"attribution", [](SdkPlatform& p) { p.SendAdjustEvent("tk1"); }, "sendAdjustEvent(\"tk1\")"},
        Request{"offer", [](SdkPlatform& p) { p.ShowOffer(0); }, "showOffer(0)"},
        Request{"offer rewards", [](SdkPlatform& p) { p.ExeActiveTaskReward(); }, "exeActiveTaskReward()"},
        Request{"no adverts", [](SdkPlatform& p) { p.SetNoAd(); }, "SetNoAd()"},
        Request{"user event", [](SdkPlatform& p) { p.OnUserEvent("event_icon_adv_clk"); },
                "analytics.onUserEvent(\"event_icon_adv_clk\")"},
        Request{"enter level", [](SdkPlatform& p) { p.EnterLevel("level-3"); },
                "analytics.entryLevel(\"level-3\")"},
        Request{"pass level", [](SdkPlatform& p) { p.PassLevel("level-3"); },
                "analytics.passLevel(\"level-3\")"},
        Request{"fail level", [](SdkPlatform& p) { p.FailLevel("level-3"); },
                "analytics.failLevel(\"level-3\")"},
        Request{"player level", [](SdkPlatform& p) { p.SetPlayerLevel(4); }, "analytics.setPlayerLevel(4)"}));

// A yes-or-no question to the Android layer. The bare method name sets the host's answer, and the
// call text with arguments is what must be recorded.
struct Query {
    const char* name;
    std::function<bool(SdkPlatform&)> ask;
    const char* method;
    const char* call;
};

void PrintTo(const Query& c, std::ostream* os) {
    *os << c.name;
}

class Queries : public Bridge, public ::testing::WithParamInterface<Query> {};

TEST_P(Queries, AnswerWhatTheAndroidLayerAnswers) {
    // Both answers are tried, because a query that ignored the host and returned a constant would
    // pass one of them.
    Answer(GetParam().method, false);
    EXPECT_FALSE(GetParam().ask(*platform));
    Answer(GetParam().method, true);
    host->ClearCalls();
    EXPECT_TRUE(GetParam().ask(*platform));
    EXPECT_EQ(Calls(), std::vector<std::string>{GetParam().call});
}

// Odd spellings such as "getDevAdSwtich" and "isGiftboxAdsAvailabled" are the names the bridge
// calls; correcting them on one side alone would break the match.
INSTANTIATE_TEST_SUITE_P(
    Wire, Queries,
    ::testing::Values(
        Query{"more games", [](SdkPlatform& p) { return p.CanShowMoreGame(); }, "canShowMoreGame",
              "canShowMoreGame()"},
        Query{"video", [](SdkPlatform& p) { return p.IsVideoAvailable(); }, "getVideoAdAvailable",
              "getVideoAdAvailable()"},
        Query{"native", [](SdkPlatform& p) { return p.IsNativeLoaded(10); }, "getNativeLoaded",
              "getNativeLoaded(10)"},
        Query{"native with banner", [](SdkPlatform& p) { return p.CanShowNativeWithBanner(); },
              "getNativeWithBanner", "getNativeWithBanner()"},
        Query{"native with interstitial", [](SdkPlatform& p) { return p.CanShowNativeWithInterstitial(); },
              "getNativeWithPlc", "getNativeWithPlc()"},
        Query{"icon", [](SdkPlatform& p) { return p.CanShowIconPush(); }, "getDevAdSwtich",
              "getDevAdSwtich()"},
        Query{"gift box", [](SdkPlatform& p) { return p.IsGiftboxAvailable(); }, "isGiftboxAdsAvailabled",
              "isGiftboxAdsAvailabled()"},
        Query{"offer", [](SdkPlatform& p) { return p.HasOffer(0); }, "hasOffer", "hasOffer(0)"}));

TEST_F(Bridge, FailingCallIsLoggedAndTheGameGoesOn) {
    host->SetFailure(std::string(engine::DesktopHost::kAdvertClass), "getNativeLoaded",
                     "java.lang.NoSuchMethodError: getNativeLoaded");
    host->SetFailure(std::string(kAnalyticsClass), "passLevel", "java.lang.IllegalStateException");
    // The host would answer true if the call went through, so the false below comes from the
    // failure and not from a missing answer.
    Answer("getNativeLoaded", true);
    EXPECT_FALSE(platform->IsNativeLoaded(8));
    platform->PassLevel("level-5");
    // A later call on the same objects must still get through after two failures.
    platform->ShowBanner();
    EXPECT_TRUE(logs().Contains(LogLevel::Error,
                                "host call com.kelvo.main.lib.AndroidWithHost.getNativeLoaded "
                                "failed: java.lang.NoSuchMethodError: getNativeLoaded"));
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "GameDataAnalytics.passLevel failed"));
    EXPECT_EQ(Calls().back(), "showBanner()");
}

// A way to break the Android layer, applied to the host before the front is made, because the
// front picks its platform while it is being made.
struct Unreachable {
    const char* name;
    std::function<void(engine::DesktopHost&)> break_;
};

void PrintTo(const Unreachable& c, std::ostream* os) {
    *os << c.name;
}

class UnreachableLayer : public SdkFixture, public ::testing::WithParamInterface<Unreachable> {};

TEST_P(UnreachableLayer, LeavesTheFrontWithThePlatformThatDoesNothing) {
    GetParam().break_(*host);
    // MakeFront clears the host's calls, so the empty list at the end speaks for the two requests
    // below and not for the attempt to connect.
    SdkSupportManager* front = MakeFront();
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "the Android layer cannot be reached"));
    // With the real platform this would be recorded as "showBanner()".
    front->ShowBanner();
    EXPECT_FALSE(front->IsVideoAdAvailable()) << "the desktop host would answer true";
    EXPECT_TRUE(Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreachableLayer,
    ::testing::Values(Unreachable{"host class missing",
                                  [](engine::DesktopHost& h) {
                                      h.SetFailure(std::string(engine::DesktopHost::kAdvertClass),
                                                   "getInstance", "java.lang.ClassNotFoundException");
                                  }},
                      Unreachable{"analytics object missing", [](engine::DesktopHost& h) {
                                      // Here the call itself succeeds but hands back an empty
                                      // object; it has to count as unreachable just like a thrown
                                      // error.
                                      h.SetAnswer(std::string(kAnalyticsClass), "getInstance", HostObject{});
                                  }}));

// The static helpers take a class and method name directly, without the platform object. Their
// errors appear as warnings, while a failed call of the bridge is logged as an error.
TEST_F(Bridge, UiThreadCallsLogTheirProxyAndSwallowErrors) {
    host->ClearCalls();
    AndroidUtility::CallStatic("com.kelvo.main.lib.Toast", "show", {std::string("hi")});
    EXPECT_TRUE(
        logs().Contains(LogLevel::Info, "AN: Using proxy for class: com.kelvo.main.lib.Toast method:show"));
    EXPECT_EQ(host->CallLines().back(), "com.kelvo.main.lib.Toast.show(\"hi\")");

    host->SetFailure("com.kelvo.main.lib.Toast", "show", "BadTokenException");
    // Without arguments, and with a failure set: the test reaching the next line shows that
    // nothing is thrown to the caller.
    AndroidUtility::CallStatic("com.kelvo.main.lib.Toast", "show");
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "BadTokenException"));

    host->SetAnswer("com.kelvo.main.lib.Build", "sdkVersion", 33);
    EXPECT_EQ(AndroidUtility::CallRetStatic<int>("com.kelvo.main.lib.Build", "sdkVersion"), 33);
    host->SetFailure("com.kelvo.main.lib.Build", "sdkVersion", "NoSuchMethodError");
    // A failed call returns the zero value of the type asked for, so a caller can't tell it from a
    // real answer of 0 except by the log.
    EXPECT_EQ(AndroidUtility::CallRetStatic<int>("com.kelvo.main.lib.Build", "sdkVersion"), 0);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "CallRetStatic:============>NoSuchMethodError"));
}

}  // namespace
}  // namespace KelvoGame::SdkSupportNS
