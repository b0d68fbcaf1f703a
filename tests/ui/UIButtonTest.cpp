/*
 * Builds a real button from a template, taps it through the input system and steps frames to watch
 * its animations. The fixture counts clicks through the button's own click event, so a test can
 * compare when the click acts with when the punch runs. Click animations are started by taps, the
 * Normal loops by the start flag or by hand. The last test leaves the single button and closes a
 * whole popup through its close button, checking the manager's stack and the messages heard.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PopupFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace KelvoGame::UI::InOut {
namespace {

using Anim = UIButtonAnimType;
using Kind = UIBaseAnimationType;

// Serves both as the button's anchored position and as the point Tap aims at, so moving the button
// means changing just this value.
constexpr engine::Vector2 kPlace{0.0f, -300.0f};
// Frame counts assume 60 frames a second: 30 frames make 0.5 s and 6 make 0.1 s.
constexpr int kPunchFrames = 30;  // 0.5 s
constexpr int kReturnFrames = 6;  // 0.1 s
constexpr const char* kClick = "Sfx_Generic_Button_1";

class ButtonTest : public PopupTest {
protected:
    // A button of the game at kPlace whose clicks are counted; `adjust` sets it up before it wakes.
    UIButton* MakeButton(const std::function<void(UIButton&)>& adjust) {
        // The builder holds `adjust` by reference. That works because the Instantiate below runs
        // in the same call; the template must not be instantiated again after MakeButton has
        // returned.
        world().templates().Register<engine::RectTransform>("Button", [&](engine::GameObject& root) {
            auto* rect = static_cast<engine::RectTransform*>(root.transform());
            rect->SetSizeDelta({200.0f, 80.0f});
            rect->SetAnchoredPosition(kPlace);
            root.AddComponent<engine::Image>();
            root.AddComponent<engine::Button>();
            auto* made = root.AddComponent<UIButton>();
            made->m_onClickEvent.Subscribe(engine::Delegate<void()>::FromCallable([this] { ++clicks; }));
            adjust(*made);
        });
        button = engine::Object::Instantiate("Button", canvas)->GetComponent<UIButton>();
        return button;
    }
    // Turns on the Click set's scale entry alone. The 0.2 is an offset from the resting scale of
    // 1, not a scale to end at.
    static void Punch(UIButton& b) {
        auto& punch = b.Entry(Anim::Click, Kind::Scale);
        punch.enabled = true;
        punch.targetValue = {0.2f, 0.2f, 0.0f};
    }
    void Tap() { input().Tap(Screen(kPlace)); }
    float Scale() const { return button->transform()->localScale().x; }

    UIButton* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, AClickSoundsPunchesAndActsAtOnce) {
    MakeButton(Punch);
    Tap();
    EXPECT_EQ(clicks, 1) << "in the frame of the click, while the punch runs";
    EXPECT_EQ(Heard(kClick), 1);
    EXPECT_TRUE(button->IsAnimating(Anim::Click));
    // The punch ends where it began, so its movement shows up only by sampling every frame and
    // keeping the largest distance from 1, whichever side it falls on.
    float furthest = 0.0f;
    for (int frame = 0; frame < kPunchFrames; ++frame) {
        StepFrames(1);
        furthest = std::max(furthest, std::abs(Scale() - 1.0f));
    }
    EXPECT_GT(furthest, 0.05f);
    // The punch is followed by a short return to the resting scale; two spare frames let the
    // completion be handled before the checks.
    StepFrames(kReturnFrames + 2);
    EXPECT_FALSE(button->IsAnimating(Anim::Click));
    EXPECT_NEAR(Scale(), 1.0f, 1e-3f);
    EXPECT_TRUE(logs().Contains("OnAnimationComplete Click"));
}

TEST_F(ButtonTest, ASecondClickDuringThePunchActsAgainWithoutRestartingIt) {
    MakeButton(Punch);
    int punches = 0;
    // Counting starts of the Click set tells a restarted punch from one left running, which the
    // click count and the sound cannot show.
    button->GetAnimationSet(Anim::Click)
        .m_onAnimtionStartEvent.Subscribe(engine::Delegate<void(const ButtonAnimationSetInfo&)>::FromCallable(
            [&punches](const ButtonAnimationSetInfo&) { ++punches; }));
    Tap();
    // Five of the punch's 30 frames, so the second tap surely lands while it is still running.
    StepFrames(5);
    Tap();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Heard(kClick), 2);
    EXPECT_EQ(punches, 1);
}

TEST_F(ButtonTest, WaitingForThePunchActsAfterItsReturnAndTakesNoClickMeanwhile) {
    MakeButton([](UIButton& b) {
        Punch(b);
        b.m_waitClickAnimFinsh = true;
    });
    Tap();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->GetComponent<engine::Button>()->interactable());
    Tap();
    EXPECT_EQ(Heard(kClick), 1) << "the engine button takes no click meanwhile";
    // The click comes after punch and return, 30 + 6 = 36 frames. One click after two taps also
    // shows that the tap made meanwhile was dropped, not queued.
    StepFrames(kPunchFrames + kReturnFrames);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->GetComponent<engine::Button>()->interactable());
}

TEST_F(ButtonTest, TheNormalScaleLoopPulsesEndlessly) {
    MakeButton([](UIButton& b) {
        auto& pulse = b.Entry(Anim::Normal, Kind::Scale);
        pulse.enabled = true;
        pulse.targetValue = {1.0f, 1.0f, 1.0f};
        pulse.targetValueAdjust = {1.1f, 1.1f, 1.1f};
        pulse.easeType = engine::Ease::Linear;
        b.m_animOnStart = true;
    });
    StepFrames(1);
    // Both seeds lie outside the pulse's range of 1.0 to 1.1, so the first sample replaces them.
    float smallest = 2.0f;
    float largest = 0.0f;
    // 120 frames, or 2 s, so the loop has to keep going by itself to pass the IsAnimating check at
    // the end.
    for (int frame = 0; frame < 4 * kPunchFrames; ++frame) {
        StepFrames(1);
        smallest = std::min(smallest, Scale());
        largest = std::max(largest, Scale());
    }
    EXPECT_NEAR(smallest, 1.0f, 0.01f);
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_TRUE(button->IsAnimating(Anim::Normal));
}

TEST_F(ButtonTest, AYoyoMoveLoopGoesDownFirstThenSwingsAboutItsPlace) {
    MakeButton([](UIButton& b) {
        auto& swing = b.Entry(Anim::Normal, Kind::Move);
        swing.enabled = true;
        swing.targetValue = {0.0f, 10.0f, 0.0f};
        swing.easeType = engine::Ease::Linear;
    });
    const auto y = [this] {
        return static_cast<engine::RectTransform*>(button->transform())->anchoredPosition().y;
    };
    // Started by hand rather than on start, so the frames counted below begin exactly at this
    // call.
    button->PlayAnimation(Anim::Normal);
    // A target of 10 first takes y from -300 to -310 in 15 frames, then up to -290 on the other
    // side.
    StepFrames(kPunchFrames / 2);
    EXPECT_NEAR(y(), kPlace.y - 10.0f, 0.01f) << "down first, in half the time";
    float highest = y();
    for (int frame = 0; frame < 2 * kPunchFrames; ++frame) {
        StepFrames(1);
        highest = std::max(highest, y());
    }
    // The first leg covers 10 units in 15 frames, about 0.67 a frame, so the highest sampled value
    // can miss the true peak by part of a step; hence the wider tolerance.
    EXPECT_NEAR(highest, kPlace.y + 10.0f, 0.5f);
}

TEST_F(ButtonTest, AClosingButtonTellsItsPopupAndHidesIt) {
    Made popup = MakePopup(UIPopupNameType::BuyBooster);
    manager->PushPopup(popup.popup, true, false);
    StepFrames(kAnimationFrames);
    TapCloseOf(popup);
    EXPECT_EQ(Heard(kClick), 1);
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(Shown(popup.popup));
    EXPECT_TRUE(manager->StackedPopups().empty());
    // The close button's message has to come before the popup's own hide message.
    EXPECT_EQ(popup.messages->heard, (std::vector<std::string>{"show", "hide by Close", "hide"}));
}

}  // namespace
}  // namespace KelvoGame::UI::InOut
