/*
 * Plays small hand-made animations in a stepped world and checks when each track entry raises its
 * notices and which pose results. The fixture gives a new object the data from Kitten; a test sets
 * or queues entries on the animation state, subscribes through Listen, steps frames and compares
 * the collected lines. The expected frame numbers follow from a step of 1/60 s: 0.5 s of idle is
 * 30 frames, 0.25 s of land is 15 and 0.1 s of blink is 6. A changed duration in Kitten therefore
 * shifts the expected lists.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/testing/WorldTest.h"

namespace skeletontest {
namespace {

using engine::SkeletonAnimationState;
using engine::SkeletonData;
using engine::TrackEntry;

// A body with a tail hanging from it. "wag" turns the tail 90 degrees and back over its half second
// and says "tap" at its start and middle; "throw" lifts the body and says "release" at its end.
std::shared_ptr<const SkeletonData> Kitten() {
    auto data = std::make_shared<SkeletonData>("Kitten", "Sprites/Characters/chick");
    // AddBone gives back the index that keys use for the bone. The tail gets 1, since bone 0, the
    // body, is there from the start and is named here as the parent.
    const int tail = data->AddBone({"tail", 0, {{0.5f, 0.0f}}});
    // Durations and key times are in seconds. The two taps of wag are listed out of time order,
    // 0.25 before 0.0, yet the tests expect them at frames 15 and 1, so playback must not depend
    // on the order of this list.
    data->AddAnimation({"idle", 0.5f, SkeletonData::Motion::Bob, 0.1f})
        .AddAnimation({"land", 0.25f, SkeletonData::Motion::Hop, 0.4f})
        .AddAnimation({"blink", 0.1f, SkeletonData::Motion::Pulse, 0.2f})
        .AddAnimation({"wag",
                       0.5f,
                       SkeletonData::Motion::Still,
                       0.0f,
                       {{tail, {{0.0f, {}, 0.0f}, {0.25f, {}, 90.0f}, {0.5f, {}, 0.0f}}}},
                       {{0.25f, "tap"}, {0.0f, "tap"}}})
        .AddAnimation({"throw",
                       0.25f,
                       SkeletonData::Motion::Still,
                       0.0f,
                       {{0, {{0.0f, {}, 0.0f, 1.0f}, {0.25f, {0.0f, 0.5f}, 0.0f, 2.0f}}}},
                       {{0.25f, "release"}}});
    return data;
}

// A kitten skeleton; Listen writes each notice of an entry as "<frame> <animation> <notice>".
class Skeleton : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        skeleton = engine::GameObject::Create("Kitten")->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(Kitten());
    }
    SkeletonAnimationState& state() { return skeleton->state(); }

    // Returns the entry it was given, so a call can wrap SetAnimation or AddAnimation. Subscribing
    // after SetAnimation still catches the start, because that is raised in the entry's first
    // stepped frame and not inside the call.
    TrackEntry* Listen(TrackEntry* entry) {
        const std::string name = entry->animationName();
        entry->start.Subscribe(
            Note<int>([this, name](SkeletonAnimationState&, int) { Write(name + " start"); }));
        entry->end.Subscribe(Note<int>([this, name](SkeletonAnimationState&, int) { Write(name + " end"); }));
        entry->complete.Subscribe(Note<int, int>([this, name](SkeletonAnimationState&, int, int loops) {
            Write(name + " complete " + std::to_string(loops));
        }));
        entry->event.Subscribe(Note<int, const SkeletonData::EventKey&>(
            [this, name](SkeletonAnimationState&, int, const SkeletonData::EventKey& key) {
                Write(name + " " + key.name);
            }));
        return entry;
    }
    // The caller names the argument types that follow the state, and F is deduced from the lambda:
    // Note<int, int> makes the delegate that complete takes.
    template <typename... Args, typename F>
    static engine::Delegate<void(SkeletonAnimationState&, Args...)> Note(F handler) {
        return engine::Delegate<void(SkeletonAnimationState&, Args...)>::FromCallable(std::move(handler));
    }
    // The frame is read when the notice arrives, so one raised by a call between two steps carries
    // the number of the last stepped frame.
    void Write(const std::string& text) {
        notices.push_back(std::to_string(engine::Time::frameCount()) + " " + text);
    }

    engine::SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> notices;
};

TEST_F(Skeleton, LoopingEntryCompletesAtTheEndOfEveryCycle) {
    Listen(state().SetAnimation(0, "idle", true));
    StepFrames(91);
    EXPECT_EQ(notices, (std::vector<std::string>{"1 idle start", "30 idle complete 1", "60 idle complete 2",
                                                 "90 idle complete 3"}));
}

TEST_F(Skeleton, OnceEntryCompletesOnceThenHoldsItsLastPose) {
    TrackEntry* land = Listen(state().SetAnimation(0, "land", false));
    // One second is four times the length of land, so the checks below show that its time stops at
    // the end: normalizedTime is 1, not 4.
    StepFrames(60);
    EXPECT_EQ(notices, (std::vector<std::string>{"1 land start", "15 land complete 1"}));
    EXPECT_EQ(state().GetCurrent(0), land);
    EXPECT_TRUE(land->IsComplete());
    EXPECT_FLOAT_EQ(land->normalizedTime(), 1.0f);
    EXPECT_NEAR(skeleton->pose().offset.y, 0.0f, 1e-5f) << "the hop is over: at rest";
}

struct ReplaceCase {
    const char* name;
    std::function<void(SkeletonAnimationState&)> replace;
    std::vector<std::string> notices;
};

// GoogleTest finds this overload by argument lookup and prints the name where it would otherwise
// print the bytes of the struct.
void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

class Replaced : public Skeleton, public ::testing::WithParamInterface<ReplaceCase> {};

// Replaced in the middle of its second cycle, idle must not complete at frame 60, nor ever again.
TEST_P(Replaced, EntryNeverCompletesOnceReplaced) {
    Listen(state().SetAnimation(0, "idle", true));
    StepFrames(40);
    // Drops the start and the completion at frame 30, so the lists in the cases begin with the
    // replacement itself.
    notices.clear();
    GetParam().replace(state());
    StepFrames(60);
    EXPECT_EQ(notices, GetParam().notices);
}

// The end is raised inside the replacing call, hence frame 40 and not 41. The new entries have no
// listener, so land, blink and the second idle write nothing. In the last case idle keeps its own
// track and goes on to complete at 60 and 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, Replaced,
    ::testing::Values(
        ReplaceCase{"set another",
                    [](SkeletonAnimationState& s) { s.SetAnimation(0, "land", false); },
                    {"40 idle end"}},
        ReplaceCase{"set the same again",
                    [](SkeletonAnimationState& s) { s.SetAnimation(0, "idle", true); },
                    {"40 idle end"}},
        ReplaceCase{"clear the track", [](SkeletonAnimationState& s) { s.ClearTrack(0); }, {"40 idle end"}},
        ReplaceCase{"clear every track", [](SkeletonAnimationState& s) { s.ClearTracks(); }, {"40 idle end"}},
        ReplaceCase{"set on another track",
                    [](SkeletonAnimationState& s) { s.SetAnimation(1, "blink", false); },
                    {"60 idle complete 2", "90 idle complete 3"}}));

struct QueueCase {
    const char* name;
    const char* first;  // null: the track is empty
    bool firstLoops;
    int framesBefore;  // frames played before the queueing
    // In seconds. Zero starts the entry at the end of the current one or of its current cycle, a
    // negative value that much earlier, and a positive one that long after the current entry
    // started. On an empty track it counts from the queueing.
    float delay;
    std::vector<std::string> notices;
};

void PrintTo(const QueueCase& c, std::ostream* os) {
    *os << c.name;
}

class Queued : public Skeleton, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(Queued, EntryTakesOverAfterTheCurrentOne) {
    const QueueCase& c = GetParam();
    if (c.first) Listen(state().SetAnimation(0, c.first, c.firstLoops));
    StepFrames(c.framesBefore);
    TrackEntry* blink = Listen(state().AddAnimation(0, "blink", false, c.delay));
    StepFrames(100);
    EXPECT_EQ(notices, c.notices);
    // A once entry stays current after it completes, so blink is still here long after its six
    // frames.
    EXPECT_EQ(state().GetCurrent(0), blink);
}

// A queued entry starts in the frame in which the one before it ends. Land cut short by 0.1 s ends
// at 0.25 - 0.1 = 0.15 s, frame 9, with an end but no completion, and blink completes six frames
// later at 15. Idle, 40 frames in when blink is queued, first finishes the cycle that ends at
// frame 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, Queued,
    ::testing::Values(QueueCase{"after a once entry ends",
                                "land",
                                false,
                                3,
                                0.0f,
                                {"1 land start", "15 land complete 1", "15 land end", "15 blink start",
                                 "21 blink complete 1"}},
                      QueueCase{"at the end of the loop's current cycle",
                                "idle",
                                true,
                                40,
                                0.0f,
                                {"1 idle start", "30 idle complete 1", "60 idle complete 2", "60 idle end",
                                 "60 blink start", "66 blink complete 1"}},
                      QueueCase{"earlier than the end by a negative delay, which cuts it short",
                                "land",
                                false,
                                0,
                                -0.1f,
                                {"1 land start", "9 land end", "9 blink start", "15 blink complete 1"}},
                      QueueCase{"a positive delay after the entry started",
                                "land",
                                false,
                                0,
                                0.5f,
                                {"1 land start", "15 land complete 1", "30 land end", "30 blink start",
                                 "36 blink complete 1"}},
                      QueueCase{"on an empty track after its delay",
                                nullptr,
                                false,
                                0,
                                0.2f,
                                {"12 blink start", "18 blink complete 1"}}));

TEST_F(Skeleton, CompletionHandlerSeesItsEntryAndCanChainTheNext) {
    TrackEntry* land = state().SetAnimation(0, "land", false);
    land->complete.Subscribe(engine::Delegate<void(SkeletonAnimationState&, int, int)>::FromCallable(
        [this](SkeletonAnimationState& s, int track, int) {
            // The completed entry is still the current one here, so its name has to be read before
            // SetAnimation replaces it.
            Write("completed " + s.GetCurrent(track)->animationName());
            // Set during frame 15, idle first advances in frame 16 and completes after its 30
            // frames, at 45.
            Listen(s.SetAnimation(track, "idle", true));
        }));
    StepFrames(46);
    EXPECT_EQ(notices,
              (std::vector<std::string>{"15 completed land", "16 idle start", "45 idle complete 1"}));
}

TEST_F(Skeleton, TimeScalesSpeedItUpAndADisabledSkeletonHoldsStill) {
    // The three scales multiply: 2 * 0.5 * 3 = 3, so the 0.5 s cycle takes 10 frames.
    skeleton->timeScale = 2.0f;
    Listen(state().SetAnimation(0, "idle", true))->timeScale = 0.5f;
    state().timeScale = 3.0f;
    StepFrames(10);
    EXPECT_EQ(notices, (std::vector<std::string>{"1 idle start", "10 idle complete 1"}));
    skeleton->SetEnabled(false);
    // Frames 11 to 40 pass without moving the track, so the second cycle takes frames 41 to 50.
    StepFrames(30);
    skeleton->SetEnabled(true);
    StepFrames(10);
    EXPECT_EQ(notices.back(), "50 idle complete 2");
}

TEST_F(Skeleton, MissingAnimationIsLoggedAndCompletesAtOnce) {
    // An unknown name still gives an entry, which Listen reads from, and the error is logged in
    // the call, before any frame is stepped.
    Listen(state().SetAnimation(0, "dance", false));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "\"dance\""));
    StepFrames(2);
    EXPECT_EQ(notices, (std::vector<std::string>{"1 dance start", "1 dance complete 1"}));
}

TEST_F(Skeleton, PoseLaysTheHigherTracksOverTheLowest) {
    state().SetAnimation(0, "idle", true);
    state().SetAnimation(1, "land", false);
    StepFrames(6);  // 0.1 s: a fifth of the idle's bob, two fifths of the landing's hop
    const engine::SkeletonPose pose = skeleton->pose();
    EXPECT_EQ(pose.animation, "idle");
    EXPECT_NEAR(pose.normalizedTime, 0.2f, 1e-4f);
    // The expected height takes the bob as a full sine over its cycle, sin(360 * 0.2), and the hop
    // as half a one, sin(180 * 0.4). Both are the sine of 72 degrees, so the offsets add up to 0.5
    // * 0.951 = 0.4755.
    const float sin72 = 0.9510565f;
    EXPECT_NEAR(pose.offset.y, 0.1f * sin72 + 0.4f * sin72, 1e-4f);
    EXPECT_FLOAT_EQ(pose.scale, 1.0f);
}

TEST_F(Skeleton, EventsComeEveryCycleBeforeItsCompletion) {
    Listen(state().SetAnimation(0, "wag", true));
    StepFrames(61);
    // The second cycle starts, with its first tap, in the frame the first one completes.
    EXPECT_EQ(notices,
              (std::vector<std::string>{"1 wag start", "1 wag tap", "15 wag tap", "30 wag complete 1",
                                        "30 wag tap", "45 wag tap", "60 wag complete 2", "60 wag tap"}));
}

TEST_F(Skeleton, OnceEntryRaisesItsEventsOnceUpToItsEnd) {
    TrackEntry* thrown = Listen(state().SetAnimation(0, "throw", false));
    // Runs after the handler from Listen, so the release is written before the entry is replaced.
    // The event and the end both fall in frame 15; as the event comes first, the replacement ends
    // the entry before it can complete.
    thrown->event.Subscribe(
        engine::Delegate<void(SkeletonAnimationState&, int, const SkeletonData::EventKey&)>::FromCallable(
            [](SkeletonAnimationState& s, int track, const SkeletonData::EventKey&) {
                s.SetAnimation(track, "idle", true);
            }));
    StepFrames(40);
    EXPECT_EQ(notices, (std::vector<std::string>{"1 throw start", "15 throw release", "15 throw end"}))
        << "a handler of the event that replaces the entry stops its completion";
}

TEST_F(Skeleton, KeyframesMoveTheirBoneBetweenKeysAndHoldTheLastOneAtTheEnd) {
    std::vector<SkeletonData::BonePlacement> bones(2);
    state().SetAnimation(0, "wag", false);
    state().SetAnimation(1, "throw", false);
    StepFrames(9);  // 0.15 s: three fifths of the way to the wag's top, of the whole throw
    // 0.15 / 0.25 = 0.6, so the tail has turned 0.6 * 90 = 54 degrees, and the body has risen 0.6
    // * 0.5 = 0.3 and grown from 1 to 1.6.
    state().PoseBones(bones);
    EXPECT_NEAR(bones[1].rotation, 54.0f, 1e-3f);
    EXPECT_NEAR(bones[1].position.x, 0.5f, 1e-6f) << "its rest placement stays under the keys";
    EXPECT_NEAR(bones[0].position.y, 0.3f, 1e-5f);
    EXPECT_NEAR(bones[0].scale, 1.6f, 1e-5f);
    StepFrames(30);
    // The vector still holds the earlier placements, which must be replaced and not added to:
    // adding would put the body at 0.3 + 0.5 = 0.8. At frame 39, or 0.65 s, both entries are over.
    state().PoseBones(bones);
    EXPECT_NEAR(bones[1].rotation, 0.0f, 1e-4f);
    EXPECT_NEAR(bones[0].position.y, 0.5f, 1e-5f) << "the throw keeps its last pose";
    EXPECT_NEAR(bones[0].scale, 2.0f, 1e-5f);
}

}  // namespace
}  // namespace skeletontest
