/*
 * Checks clip playback on an Animation component. The fixture puts a component that logs events
 * next to the animation on one object, and most clips slide that object's local x, so x shows
 * which time was sampled. Frames last 1/60 s, which turns clip times into frame counts: 0.25 s is
 * reached 15 frames after a Play made between frames. Tests add a clip, play it, step frames, then
 * compare the pose, the logged calls or the logged warnings.
 */
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Animation.h"
#include "engine/scene/MessageTable.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Records the animation events it receives with the frame they came in.
class EventLog : public Behaviour {
public:
    Calls calls;
    // Makes Hit destroy the object from inside the event call, while the animation is still
    // sending events.
    bool destroyOnHit = false;

    const MessageTable* messageTable() const override {
        // Events find their method by these names, and a name not listed here has no receiver. The
        // table is static, so the returned pointer stays valid after the call.
        static const MessageTable table{{{"Hit", &EventLog::Hit}, {"Done", &EventLog::Done}}};
        return &table;
    }

private:
    void Hit(int strength) {
        calls.push_back("Hit " + std::to_string(strength) + " @" + std::to_string(Time::frameCount()));
        // Must stay last: this destroys the component itself, so no member may be touched
        // afterwards.
        if (destroyOnHit) Object::DestroyImmediate(gameObject());
    }
    void Done() { calls.push_back("Done @" + std::to_string(Time::frameCount())); }
};

// Plays a clip from Update, as game scripts do.
class PlayOnUpdate : public Behaviour {
public:
    std::string clipName;

private:
    void Update() override {
        // std::exchange takes the name and leaves the field empty, so Play is called once for a
        // name and not again in later updates.
        if (!clipName.empty()) GetComponent<Animation>()->Play(std::exchange(clipName, {}));
    }
};

class Clips : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        object = GameObject::Create("Turret");
        log = object->AddComponent<EventLog>();
        animation = object->AddComponent<Animation>();
    }
    // A clip whose curve takes the object's local x from `from` to `to` over `length` seconds.
    static std::shared_ptr<AnimationClip> Slide(const char* name, float length, float from = 0.0f,
                                                float to = 1.0f) {
        auto clip = std::make_shared<AnimationClip>(name);
        clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.0f, from, length, to));
        return clip;
    }
    std::string At(int frame) const { return "@" + std::to_string(frame); }
    float X() const { return object->transform()->localPosition().x; }

    GameObject* object = nullptr;
    EventLog* log = nullptr;
    Animation* animation = nullptr;
};

TEST_F(Clips, EventsCallTheNamedMethodOnTheFrameTheirTimeIsReached) {
    // The events are added out of time order but must arrive in it: 0.1 s is frame 6, 0.25 s frame
    // 15 and 0.5 s frame 30. "Nobody" at 0.3 s gives a warning and does not stop "Done" after it.
    auto clip = Slide("Shoot", 0.5f);
    clip->AddEvent({0.25f, "Hit", 2});
    clip->AddEvent({0.1f, "Hit", 1});
    clip->AddEvent({0.5f, "Done", {}});
    clip->AddEvent({0.3f, "Nobody", {}});
    animation->AddClip(clip);
    const int start = Time::frameCount();
    ASSERT_TRUE(animation->Play("Shoot"));
    StepFrames(40);
    EXPECT_EQ(log->calls,
              (Calls{"Hit 1 " + At(start + 6), "Hit 2 " + At(start + 15), "Done " + At(start + 30)}));
    EXPECT_TRUE(
        logs().Contains(LogLevel::Warning, "AnimationEvent 'Nobody' of clip 'Shoot' has no receiver"));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(X(), 1.0f);  // a finished Once clip leaves its last pose
}

TEST_F(Clips, ALoopingClipSendsItsEventsEveryRound) {
    auto clip = Slide("Pulse", 0.5f);
    clip->wrapMode = WrapMode::Loop;
    // An event at time 0 is sent in the first frame after Play, then again when the clip wraps at
    // 0.5 s, which is frame 30.
    clip->AddEvent({0.0f, "Hit", 0});
    clip->AddEvent({0.25f, "Hit", 1});
    animation->AddClip(clip);
    const int start = Time::frameCount();
    animation->Play("Pulse");
    StepFrames(46);
    EXPECT_EQ(log->calls, (Calls{"Hit 0 " + At(start + 1), "Hit 1 " + At(start + 15),
                                 "Hit 0 " + At(start + 30), "Hit 1 " + At(start + 45)}));
    EXPECT_TRUE(animation->IsPlaying("Pulse"));
    // 46 frames are 0.767 s, so the second round is 0.267 s in and x is about 0.533.
    EXPECT_NEAR(X(), (46.0f / 60.0f - 0.5f) / 0.5f, 1e-4f);  // into its second round
}

TEST_F(Clips, PingPongAndClampForeverWrapTheirTime) {
    auto clip = Slide("Swing", 1.0f, 0.0f, 1.0f);
    animation->AddClip(clip);
    // Set on the component after the clip was added, and it still governs the play. Further down,
    // the mode set on the clip's own state wins over it.
    animation->wrapMode = WrapMode::PingPong;
    animation->Play("Swing");
    StepFrames(90);  // 1.5 s: halfway back
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    animation->Stop();
    (*animation)["Swing"]->wrapMode = WrapMode::ClampForever;
    animation->Play("Swing");
    // The same 1.5 s now hold the end pose, and the clip still counts as playing, unlike a
    // finished Once clip.
    StepFrames(90);
    EXPECT_NEAR(X(), 1.0f, 1e-4f);
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(Clips, AClipPlayedInUpdateShowsItsFirstPoseThatFrameAndSampleAppliesAtOnce) {
    animation->AddClip(Slide("Rise", 1.0f, 2.0f, 3.0f));
    object->AddComponent<PlayOnUpdate>()->clipName = "Rise";
    // A play begun in Update spends that frame at time 0, so x is 2.0. The six frames after it add
    // 0.1 s, giving 2.1.
    StepFrames(1);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    StepFrames(6);
    EXPECT_NEAR(X(), 2.1f, 1e-4f);

    animation->Stop();
    // With x back at 0 and no frame stepped in between, the 2.0 read below can come from Sample
    // alone.
    object->transform()->SetLocalPosition({});
    animation->Play("Rise");
    animation->Sample();
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(Clips, SpeedAndNormalizedTimeDriveTheState) {
    animation->AddClip(Slide("Shoot", 1.0f));
    AnimationState* state = animation->GetState("Shoot");
    ASSERT_NE(state, nullptr);
    // At double speed 15 frames cover 0.5 s of the one-second clip, and 30 frames finish it.
    state->speed = 2.0f;
    animation->Play("Shoot");
    StepFrames(15);
    EXPECT_NEAR(state->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    StepFrames(15);
    EXPECT_FALSE(animation->IsPlaying("Shoot"));

    // Normalized time is a share of the clip's length, here 0.25 of one second.
    state->SetNormalizedTime(0.25f);
    EXPECT_FLOAT_EQ(state->time, 0.25f);
    EXPECT_EQ(animation->GetState("Missing"), nullptr);
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "no clip 'Missing'"));
}

TEST_F(Clips, CurvesDriveChildrenColourAndActiveState) {
    GameObject* arm = GameObject::Create("Arm", object->transform());
    GameObject* flag = GameObject::Create("Flag", arm->transform());
    flag->SetActive(false);
    auto* sprite = object->AddComponent<SpriteRenderer>();
    auto clip = std::make_shared<AnimationClip>("Wave");
    clip->SetCurve("Arm", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f));
    clip->SetCurve("", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    // Paths name children relative to the animated object, and an empty path is the object itself.
    // Steps holds each value until the next key, so the flag stays off through frame 29 (0.483 s)
    // and turns on at frame 30 (0.5 s).
    clip->SetCurve("Arm/Flag", AnimatedProperty::Active, AnimationCurve::Steps({{0.0f, 0.0f}, {0.5f, 1.0f}}));
    clip->SetCurve("Arm/Missing", AnimatedProperty::LocalScaleX, AnimationCurve::Constant(0.0f, 1.0f, 2.0f));
    animation->SetClip(clip);
    animation->Play();
    StepFrames(29);
    EXPECT_FALSE(flag->activeSelf());
    StepFrames(1);
    EXPECT_TRUE(flag->activeSelf());
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-4f);
    // Alpha alone has a curve, so the other colour channels keep their values.
    EXPECT_FLOAT_EQ(sprite->color().r, 1.0f);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "finds no 'Arm/Missing' under 'Turret'"));
}

TEST_F(Clips, PlayAutomaticallyOnActivationAndDeactivationStops) {
    // The clip is set while the object is off, so it is the activation that starts it, without a
    // call to Play.
    object->SetActive(false);
    animation->SetClip(Slide("Idle", 1.0f));
    object->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    StepFrames(10);
    object->SetActive(false);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(Clips, AHandlerThatDestroysTheObjectEndsThePlay) {
    auto clip = Slide("Boom", 0.5f);
    clip->AddEvent({0.1f, "Hit", 1});
    // Due at the same moment as the first event, which destroys the receiver, so the animation has
    // to stop sending in the middle of its list. `log` and `animation` dangle after that, hence
    // the lookup by name.
    clip->AddEvent({0.1f, "Hit", 2});
    animation->AddClip(clip);
    log->destroyOnHit = true;
    animation->Play("Boom");
    StepFrames(10);
    EXPECT_EQ(GameObject::Find("Turret"), nullptr);
}

}  // namespace
}  // namespace engine
