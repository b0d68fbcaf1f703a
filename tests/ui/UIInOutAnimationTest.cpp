/*
 * Drives one animated box through its In and Out sets and checks pose, alpha, active state and the
 * order of events. The fixture subscribes to the start and complete events of both sets and writes
 * them into one list, so a test can compare the whole sequence, including events that must not
 * appear. Normal plays are advanced by stepping frames; instant plays and forced finishes are
 * checked with no frame between. The last test covers the lookup of the root canvas, which needs
 * no animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace KelvoGame::UI::InOut {
namespace {

using Type = UIAnimationType;
using Kind = UIBaseAnimationType;

// Off the centre on both axes, so a return to (0, 0) cannot be mistaken for a return to the start
// pose.
constexpr engine::Vector2 kPlace{50.0f, 20.0f};
constexpr int kHalfSecond = 30;

// One box on the popup canvas with an in/out animation: the In rises from below the screen, the Out
// moves it to the middle left and fades it out; every event it raises is written down.
class InOutTest : public PopupTest {
protected:
    // The base SetUp has to come first, as the box is placed under its canvas. The builder also
    // fills `animation`, so that pointer is good only once the box has been instantiated.
    void SetUp() override {
        PopupTest::SetUp();
        world().templates().Register<engine::RectTransform>("Box", [this](engine::GameObject& root) {
            auto* rect = static_cast<engine::RectTransform*>(root.transform());
            rect->SetSizeDelta({100.0f, 100.0f});
            rect->SetAnchoredPosition(kPlace);
            root.AddComponent<engine::CanvasGroup>();
            animation = root.AddComponent<UIInOutAnimation>();
            auto& in = animation->Entry(Type::In, Kind::Move);
            in.enabled = true;
            in.moveType = MoveType::BottomScreenEdge;
            auto& out = animation->Entry(Type::Out, Kind::Move);
            // Out has two enabled entries, a move and a fade, and both must end before the set
            // counts as complete.
            out.enabled = true;
            out.moveType = MoveType::MiddleLeft;
            out.easeType = engine::Ease::Linear;
            auto& fade = animation->Entry(Type::Out, Kind::Fade);
            fade.enabled = true;
            fade.targetValue = {0.0f, 0.0f, 0.0f};
            fade.easeType = engine::Ease::Linear;
            // Both sets write to the same list, so the order of events across In and Out can be
            // checked too.
            for (Type type : {Type::In, Type::Out}) {
                animation->GetAnimationSet(type).m_onAnimtionStartEvent.Subscribe(
                    engine::Delegate<void(const InOutAnimationSetInfo&, bool)>::FromCallable(
                        [this](const InOutAnimationSetInfo& set, bool instant) {
                            Note("start", set, instant);
                        }));
                animation->GetAnimationSet(type).m_onAnimtionCompleteEvent.Subscribe(
                    engine::Delegate<void(const InOutAnimationSetInfo&, bool)>::FromCallable(
                        [this](const InOutAnimationSetInfo& set, bool instant) {
                            Note("complete", set, instant);
                        }));
            }
        });
        box = engine::Object::Instantiate("Box", canvas);
    }

    // Yields strings such as "start In" or "complete Out instant", which the tests compare word
    // for word.
    void Note(const char* what, const InOutAnimationSetInfo& set, bool instant) {
        events.push_back(std::string(what) + " " + std::string(ToName(set.m_type)) +
                         (instant ? " instant" : ""));
    }
    engine::Vector2 Place() const {
        return static_cast<engine::RectTransform*>(box->transform())->anchoredPosition();
    }
    float Alpha() const { return box->GetComponent<engine::CanvasGroup>()->alpha(); }

    engine::GameObject* box = nullptr;
    UIInOutAnimation* animation = nullptr;
    std::vector<std::string> events;
};

TEST_F(InOutTest, BothSetsReachTheirEndPosesWithTheGamePaused) {
    // With a time scale of 0, a tween driven by scaled time would never advance and the end poses
    // below would not be reached.
    engine::Time::SetTimeScale(0.0f);
    animation->PlayAnimation(Type::In, false);
    EXPECT_NEAR(Place().y, kPlace.y - kScreenHeight, 1e-3f) << "one parent height below its place";
    // Keeps the highest y seen, since the overshoot is over again by the time the In has ended.
    // The two frames beyond the half second leave room for the completion.
    float highest = Place().y;
    for (int frame = 0; frame < kHalfSecond + 2; ++frame) {
        StepFrames(1);
        highest = std::max(highest, Place().y);
    }
    EXPECT_GT(highest, kPlace.y + 1.0f) << "the ease overshoots its place";
    EXPECT_NEAR(Place().x, kPlace.x, 1e-3f);
    EXPECT_NEAR(Place().y, kPlace.y, 1e-3f);

    animation->PlayAnimation(Type::Out, false);
    StepFrames(kHalfSecond + 2);
    // The Out's target takes no account of the box's own offset: x goes from 50 to -720 and y from
    // 20 to 0.
    EXPECT_NEAR(Place().x, -720.0f, 1e-3f) << "a whole canvas width left of the centre";
    EXPECT_NEAR(Place().y, 0.0f, 1e-3f);
    EXPECT_NEAR(Alpha(), 0.0f, 1e-3f);
    // Completing the Out is what deactivates the box; the fade alone would leave it active.
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"start In", "complete In", "start Out", "complete Out"}));
    EXPECT_TRUE(logs().Contains("OnAnimationComplete Out"));
}

TEST_F(InOutTest, AnInDuringTheOutStopsItWithoutItsCompletion) {
    animation->PlayAnimation(Type::Out, false);
    StepFrames(10);
    // Remembers the partly faded value after 10 of the 30 frames, to compare once the In has
    // ended.
    const float alpha = Alpha();
    animation->PlayAnimation(Type::Out, false);  // running: ignored, no event
    animation->PlayAnimation(Type::In, false);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_NEAR(Place().y, kPlace.y - kScreenHeight, 1e-3f) << "the In starts from its own target";
    StepFrames(kHalfSecond + 2);
    EXPECT_NEAR(Place().x, kPlace.x, 1e-3f);
    EXPECT_NEAR(Alpha(), alpha, 1e-3f) << "the In has no fade: the alpha stays where the Out left it";
    EXPECT_TRUE(box->activeSelf());
    // The interrupted Out leaves no "complete Out", and the repeated Out call adds no second
    // "start Out".
    EXPECT_EQ(events, (std::vector<std::string>{"start Out", "start In", "complete In"}));
}

TEST_F(InOutTest, InstantSetsJumpAndCompleteAtOnce) {
    animation->PlayAnimation(Type::Out, false);
    StepFrames(10);
    // Stops the Out midway, leaving the box moved and faded, and raises no completion: the list at
    // the end has no plain "complete Out".
    animation->StopAllAnimation(false);
    // Neither set has an enabled scale entry, so a scale back at 1 can come only from restoring
    // the whole start pose.
    box->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    animation->PlayAnimation(Type::In, true);
    EXPECT_NEAR(Place().x, kPlace.x, 1e-3f);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-3f) << "the whole start pose, the aspects without an In tween too";
    EXPECT_EQ(box->transform()->localScale().x, 1.0f);
    // The instant Out deactivates the box without moving it to its target: x stays at 50 instead
    // of jumping to -720.
    animation->PlayAnimation(Type::Out, true);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_NEAR(Place().x, kPlace.x, 1e-3f) << "an instant Out leaves the pose";
    EXPECT_EQ(events, (std::vector<std::string>{"start Out", "start In instant", "complete In instant",
                                                "start Out instant", "complete Out instant"}));
}

TEST_F(InOutTest, FinishingAnOutJumpsToItsEndAndCompletesItOnce) {
    int entryCompletions = 0;
    // Subscribes to every entry of the set, enabled or not. The expected 2 are the move and the
    // fade, each completed exactly once.
    for (InOutAnimationInfo& entry : animation->GetAnimationSet(Type::Out).m_animations)
        entry.m_onCompleteTriggerEvent.Subscribe(
            engine::Delegate<void(const InOutAnimationInfo&)>::FromCallable(
                [&entryCompletions](const InOutAnimationInfo&) { ++entryCompletions; }));
    animation->PlayAnimation(Type::Out, false);
    StepFrames(5);
    // No frame is stepped after this call, so end pose, deactivation and events must all be in
    // place when it returns.
    animation->FinishAllAnimation();
    EXPECT_NEAR(Place().x, -720.0f, 1e-3f);
    EXPECT_NEAR(Alpha(), 0.0f, 1e-3f);
    EXPECT_EQ(entryCompletions, 2);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FALSE(animation->IsAnimating(Type::Out));
    EXPECT_EQ(events, (std::vector<std::string>{"start Out", "complete Out"}));
}

TEST_F(InOutTest, UnderAnInactiveParentItActivatesItselfAndPlaysNothing) {
    engine::GameObject* parent = engine::GameObject::Create<engine::RectTransform>("Parent", canvas);
    box->transform()->SetParent(parent->transform(), false);
    // The box itself is switched off too, so finding it active afterwards proves that the call did
    // it. Its parent stays inactive, and the play stops there with no event raised.
    box->SetActive(false);
    parent->SetActive(false);
    animation->PlayAnimation(Type::In, false);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FALSE(animation->IsAnimating(Type::In));
    EXPECT_TRUE(events.empty());
}

TEST_F(InOutTest, TheRootCanvasIsFoundFromAnyPlacementUnderIt) {
    // The search climbs from the given transform and counts that transform itself, so the canvas
    // finds itself. Without a canvas above, or for null, the result is null.
    engine::Transform* inner = engine::GameObject::Create("Inner", box->transform())->transform();
    EXPECT_EQ(UIInOutAnimation::GetRootCanvasTransform(inner), canvas);
    EXPECT_EQ(UIInOutAnimation::GetRootCanvasTransform(canvas), canvas);
    engine::Transform* loose = engine::GameObject::Create("Loose")->transform();
    EXPECT_EQ(UIInOutAnimation::GetRootCanvasTransform(loose), nullptr);
    EXPECT_EQ(UIInOutAnimation::GetRootCanvasTransform(nullptr), nullptr);
}

}  // namespace
}  // namespace KelvoGame::UI::InOut
