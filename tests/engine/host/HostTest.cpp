/*
 * Runs the desktop host inside a test world and checks both directions of its traffic: messages
 * posted to the host that must reach a named scene object, and calls made on host objects that
 * must be recorded, answered and logged. The fixture puts a listener on "SdkSupportManager" and
 * fetches the advert object; stepping frames is what delivers posted messages and delayed replies.
 * The listener stamps each line with the frame number, so one comparison of its list checks order
 * and timing together. Failures, wrong types and null objects are covered by looking at the log as
 * well as at the calls.
 */
#include <string>
#include <vector>

#include "engine/host/DesktopHost.h"
#include "engine/host/HostSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MessageTable.h"
#include "engine/testing/WorldTest.h"

namespace hosttest {
namespace {

using engine::DesktopHost;
using engine::HostMessage;
using engine::HostObject;
using engine::LogLevel;

// Stands where the game's bridge front stands, and writes what reaches it as "<frame> <what>".
class Front : public engine::Behaviour {
public:
    std::vector<std::string> heard;

    // The table is a function-local static, built on the first call and shared by the instances.
    // Its strings are matched against the method name a posted message carries, so a name absent
    // from it ends in the "did not handle" warning tested below.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table{{
            {"OnSdkCallbackVideoWatchCompleted", &Front::OnVideo},
            {"OnSdkOfferRewardCompleted", &Front::OnOffer},
        }};
        return &table;
    }

private:
    void Update() override { Hear("update"); }
    void OnApplicationFocus(bool focused) override { Hear(focused ? "focus" : "no focus"); }
    void OnVideo(const std::string& text) { Hear("video " + text); }
    void OnOffer(const std::string& coins) { Hear("offer " + coins); }
    void Hear(const std::string& what) {
        heard.push_back(std::to_string(engine::Time::frameCount()) + " " + what);
    }
};

class Host : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // The cast gives null if the world runs another kind of host; the fatal assertion then
        // ends SetUp before anything uses the pointer, and googletest skips the test body.
        host = dynamic_cast<DesktopHost*>(&world().GetSystem<engine::HostSystem>()->host());
        ASSERT_NE(host, nullptr);
        front = engine::GameObject::Create("SdkSupportManager")->AddComponent<Front>();
        // This call is recorded like any other, so tests that compare the whole call list clear it
        // first.
        advert = host->CallStatic<HostObject>(DesktopHost::kAdvertClass, "getInstance");
    }
    DesktopHost* host = nullptr;
    Front* front = nullptr;
    HostObject advert;
};

TEST_F(Host, MessagesReachTheNamedObjectAtTheStartOfTheNextFrame) {
    // Frame 1 runs before anything is posted and leaves only "1 update". Both messages then wait
    // for frame 2, where they arrive in posting order and ahead of that frame's Update.
    StepFrames(1);
    host->PostMessage({"SdkSupportManager", "OnSdkOfferRewardCompleted", "50"});
    host->PostMessage({"SdkSupportManager", "OnSdkCallbackVideoWatchCompleted", "done"});
    StepFrames(1);
    EXPECT_EQ(front->heard, (std::vector<std::string>{"1 update", "2 offer 50", "2 video done", "2 update"}));
}

// One message the host must refuse. `logged` is a fragment to be found in a warning, not the whole
// line.
struct BadMessage {
    const char* name;
    HostMessage message;
    const char* logged;
};

// googletest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const BadMessage& c, std::ostream* os) {
    *os << c.name;
}

class BadMessages : public Host, public ::testing::WithParamInterface<BadMessage> {};

TEST_P(BadMessages, AreLoggedAndDropped) {
    host->PostMessage(GetParam().message);
    StepFrames(1);
    // The update line shows that the frame still ran normally; no handler line may stand beside
    // it.
    EXPECT_EQ(front->heard, (std::vector<std::string>{"1 update"}));
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, GetParam().logged))
        << testing::PrintToString(logs().Lines());
}

// The two text cases need care with literals. The byte 0xff occurs in no valid UTF-8 text. The NUL
// case passes the length 2 explicitly, because a string built from the bare literal would stop at
// the NUL and become the acceptable text "5".
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMessages,
    ::testing::Values(
        BadMessage{
            "unknown object", {"AdManager", "OnSdkOfferRewardCompleted", "5"}, "no object \"AdManager\""},
        BadMessage{"unknown method", {"SdkSupportManager", "OnSdkSomethingElse", "x"}, "did not handle"},
        BadMessage{"no object", {"", "OnSdkOfferRewardCompleted", "5"}, "dropped"},
        BadMessage{"no method name", {"SdkSupportManager", "On Sdk(1)", "5"}, "dropped"},
        BadMessage{
            "broken text", {"SdkSupportManager", "OnSdkOfferRewardCompleted", "5\xff"}, "not well-formed"},
        BadMessage{"text with a NUL",
                   {"SdkSupportManager", "OnSdkOfferRewardCompleted", std::string("5\0", 2)},
                   "not well-formed"}));

struct VideoCase {
    const char* name;
    bool watched;
    float seconds;
    // After the update lines: the video takes the app's focus while it plays, and a watched one
    // reports before the focus comes back.
    std::vector<std::string> heard;
};

void PrintTo(const VideoCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedVideo : public Host, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideo, AnswersAfterItsWaitOrNeverAndHoldsTheFocusMeanwhile) {
    host->SetRewardedVideo(GetParam().watched, GetParam().seconds);
    host->Call(advert, "playVideoAds");
    // The expected lines put one second at frame 60, so 90 frames outlast the longest wait by 30
    // and would also expose a reply that came late or twice.
    StepFrames(90);
    std::vector<std::string> heard;
    for (const std::string& line : front->heard)
        if (line.find("update") == std::string::npos) heard.push_back(line);
    EXPECT_EQ(heard, GetParam().heard) << testing::PrintToString(logs().Lines());
    EXPECT_EQ(host->PendingReplies(), 0u);
}

// The request is made before the first frame, so the loss of focus is heard in frame 1. The wait
// sets the other number: 1.0 s gives frame 60 and 0.5 s gives frame 30. A video closed early gives
// the focus back at the same moment but sends no video line.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedVideo,
    ::testing::Values(VideoCase{"watched in a second",
                                true,
                                1.0f,
                                {"1 no focus", "60 video desktop video watched", "60 focus"}},
                      VideoCase{"watched in half a second",
                                true,
                                0.5f,
                                {"1 no focus", "30 video desktop video watched", "30 focus"}},
                      VideoCase{"closed early", false, 1.0f, {"1 no focus", "60 focus"}}));

TEST_F(Host, CallsAreRecordedAndAnsweredAsSet) {
    // Drops the "getInstance" call made by SetUp, so that the list compared at the end starts with
    // this test's own calls.
    host->ClearCalls();
    EXPECT_EQ(host->CallStatic<HostObject>(DesktopHost::kAdvertClass, "getInstance"), advert)
        << "one instance per class";
    EXPECT_TRUE(host->Call<bool>(advert, "getVideoAdAvailable"));
    EXPECT_FALSE(host->Call<bool>(advert, "isGiftboxAdsAvailabled"));
    host->Call(advert, "showGameAd", {-1, 8});
    host->Call(advert, "sendAdjustEvent", {"token"});

    const HostObject userData = host->NewObject(DesktopHost::kUserDataClass);
    // Without any setting the life count reads 5. The same object answers 2 after SetLifeCount, so
    // the value is looked up at each call and not fixed when the object is created.
    EXPECT_EQ(host->Call<int>(userData, "getInt", {"lifeCount"}), 5);
    host->SetLifeCount(2);
    EXPECT_EQ(host->Call<int>(userData, "getInt", {"lifeCount"}), 2);

    // Numbers are written bare and strings in quotes, and a constructor appears as "<init>".
    // SetLifeCount adds no line, since it sets up the test host and is no call on a host object.
    EXPECT_EQ(host->CallLines(), (std::vector<std::string>{
                                     "com.kelvo.main.lib.AndroidWithHost.getInstance()",
                                     "com.kelvo.main.lib.AndroidWithHost.getVideoAdAvailable()",
                                     "com.kelvo.main.lib.AndroidWithHost.isGiftboxAdsAvailabled()",
                                     "com.kelvo.main.lib.AndroidWithHost.showGameAd(-1, 8)",
                                     "com.kelvo.main.lib.AndroidWithHost.sendAdjustEvent(\"token\")",
                                     "com.kelvo.main.lib.NativeUserData.<init>()",
                                     "com.kelvo.main.lib.NativeUserData.getInt(\"lifeCount\")",
                                     "com.kelvo.main.lib.NativeUserData.getInt(\"lifeCount\")",
                                 }));
    EXPECT_TRUE(logs().Contains(LogLevel::Info, "showGameAd(-1, 8)"));
}

TEST_F(Host, ScriptedFailureIsRecordedThenThrownAndAnswersNothingLater) {
    // A failure is keyed by class and method name; a constructor is addressed as "<init>", the
    // same name the call list uses.
    host->SetFailure(std::string(DesktopHost::kAdvertClass), "playVideoAds",
                     "IllegalStateException: no activity");
    host->SetFailure(std::string(DesktopHost::kUserDataClass), "<init>", "ClassNotFoundException");
    host->ClearCalls();
    EXPECT_THROW(host->Call(advert, "playVideoAds"), engine::HostError);
    EXPECT_THROW(host->NewObject(DesktopHost::kUserDataClass), engine::HostError);
    EXPECT_EQ(host->PendingReplies(), 0u) << "a failed request is never answered";
    EXPECT_TRUE(logs().Contains(LogLevel::Info, "playVideoAds() fails: IllegalStateException: no activity"));

    // An empty optional removes the scripted failure, so the same call now succeeds and queues its
    // replies.
    host->SetFailure(std::string(DesktopHost::kAdvertClass), "playVideoAds", std::nullopt);
    host->Call(advert, "playVideoAds");
    EXPECT_EQ(host->PendingReplies(), 2u) << "the completion and the focus given back";
    // The first two entries are the calls that threw: recording comes before the failure, so they
    // stay in the list.
    EXPECT_EQ(host->CallLines(), (std::vector<std::string>{
                                     "com.kelvo.main.lib.AndroidWithHost.playVideoAds()",
                                     "com.kelvo.main.lib.NativeUserData.<init>()",
                                     "com.kelvo.main.lib.AndroidWithHost.playVideoAds()",
                                 }));
}

TEST_F(Host, AttributionTokensAreRecordedButKeptOutOfTheLog) {
    host->Call(advert, "sendAdjustEvent", {"tok3n"});
    // The call record keeps the real argument so that tests can check it; only the log line
    // replaces it with a placeholder.
    EXPECT_EQ(host->calls().back().args, engine::Host::Args{"tok3n"});
    EXPECT_TRUE(logs().Contains(LogLevel::Info, "AndroidWithHost.sendAdjustEvent(<token not logged>)"));
    EXPECT_FALSE(logs().Contains("tok3n"));
}

TEST_F(Host, MistypedAnswersAndNullObjectsGiveDefaultsWithALogLine) {
    // The host answers true, yet the result is 0 and not 1: an answer of another type is not
    // converted but replaced by the default of the requested type.
    EXPECT_EQ(host->Call<int>(advert, "getVideoAdAvailable"), 0);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "getVideoAdAvailable answered true"));
    // The count is taken after the mistyped call above, so the comparison concerns the null object
    // alone.
    const std::size_t calls = host->calls().size();
    EXPECT_FALSE(host->Call<bool>(HostObject(), "getNativeLoaded", {3}));
    EXPECT_EQ(host->calls().size(), calls) << "nothing reaches the host";
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "getNativeLoaded called on no object"));
}

}  // namespace
}  // namespace hosttest
