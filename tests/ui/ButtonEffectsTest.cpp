/*
 * Exercises four small UI components (a click effect, a replaying button animation, a mute switch
 * and a grey-out image) on a headless canvas. Make builds the component inside a template, so
 * everything its adjust callback sets or adds is in place when the component wakes. The tests then
 * step frames at sixty to the second and tap the canvas centre, where each object sits. What a tap
 * does at once is checked before the next StepFrames, and what needs time is checked after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PopupFixture.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/gameui/AudioBtn.h"
#include "ui/gameui/PlayBtnAnimation.h"
#include "ui/gameui/UIButtonClickedEffect.h"
#include "ui/gameui/UIGrayScaleImage.h"

namespace KelvoGame::Bubble::GameUI {
namespace {

using engine::GameObject;

class ButtonEffectsTest : public UI::PopupTest {
protected:
    // A component on a 200 x 80 image at `place` of the canvas, made in a template so it wakes after
    // `adjust` has set it up.
    template <typename T>
    T* Make(const char* name, engine::Vector2 place, const std::function<void(GameObject&, T&)>& adjust) {
        // Filled in by the builder below. The builder holds references to this call's locals and
        // parameters, so the template may only be instantiated while Make is still running.
        T* made = nullptr;
        world().templates().Register<engine::RectTransform>(name, [&](GameObject& root) {
            auto* rect = static_cast<engine::RectTransform*>(root.transform());
            rect->SetSizeDelta({200.0f, 80.0f});
            rect->SetAnchoredPosition(place);
            // The Image sits on the same object as T, which lets a test fetch it later with
            // GetComponent.
            root.AddComponent<engine::Image>();
            // T is added first and then handed to adjust, so a sibling that adjust adds, such as a
            // Button or Toggle, comes after T in the component order but still before T wakes.
            adjust(root, *(made = root.AddComponent<T>()));
        });
        engine::Object::Instantiate(name, canvas);
        return made;
    }
    // Counts the particle systems found apart from the template's own, so one click that spawns a
    // copy gives 1. While burst is null nothing is left out of the count.
    int Bursts() const {
        int alive = 0;
        for (engine::ParticleSystem* p : engine::Object::FindObjectsOfType<engine::ParticleSystem>())
            alive += p->gameObject() != burst ? 1 : 0;
        return alive;
    }

    GameObject* burst = nullptr;  // the particle template, kept inactive
};

TEST_F(ButtonEffectsTest, AClickBurstsHidesTheButtonThenRaisesTheClickAndBringsItBack) {
    world().templates().Register("Burst",
                                 [](GameObject& root) { root.AddComponent<engine::ParticleSystem>(); });
    burst = engine::Object::Instantiate("Burst", canvas);
    burst->SetActive(false);
    int clicks = 0;
    auto* effect =
        Make<UIButtonClickedEffect>("Effect", {0.0f, 0.0f}, [&](GameObject& root, UIButtonClickedEffect& e) {
            // The Button has to be there before the effect wakes; the next test shows the error
            // logged when it is not.
            root.AddComponent<engine::Button>();
            e.m_particle = burst->GetComponent<engine::ParticleSystem>();
        });
    effect->m_OnClick.Subscribe(engine::Delegate<void()>::FromCallable([&clicks] { ++clicks; }));
    // One frame lets the new component start before it is tapped.
    StepFrames(1);
    input().Tap(Screen({0.0f, 0.0f}));
    // These three checks run with no frame stepped since the tap: hiding and bursting are
    // immediate, while the click is held back until the burst has ended.
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_EQ(Bursts(), 1);
    EXPECT_EQ(clicks, 0);
    // 50 frames are about 0.83 s, just past the 0.8 s burst.
    StepFrames(50);
    EXPECT_EQ(clicks, 1) << "after the burst's 0.8 s";
    EXPECT_EQ(Bursts(), 0);
    EXPECT_TRUE(effect->gameObject()->activeSelf());

    // Both fields are changed on the live component, so this part relies on the effect reading
    // them at the click and not only when it starts.
    effect->m_needAfterShowBtn = false;
    effect->m_particle = nullptr;
    input().Tap(Screen({0.0f, 0.0f}));
    EXPECT_EQ(clicks, 2) << "without a burst, at once";
    EXPECT_FALSE(effect->gameObject()->activeSelf()) << "and left hidden";
}

TEST_F(ButtonEffectsTest, WithoutAnEngineButtonItSaysSoAndAClickStillWorks) {
    int clicks = 0;
    auto* effect =
        Make<UIButtonClickedEffect>("Bare", {0.0f, 0.0f}, [](GameObject&, UIButtonClickedEffect&) {});
    effect->m_OnClick.Subscribe(engine::Delegate<void()>::FromCallable([&clicks] { ++clicks; }));
    StepFrames(1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Can't found Button component!"));
    // There is no Button on this object, so the count can only rise if the effect receives the tap
    // by itself.
    input().Tap(Screen({0.0f, 0.0f}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonEffectsTest, ThePlayButtonReplaysItsClipEveryTwoSecondsFromTheFirstSecond) {
    // These 3 s are longer than both the first wait and the replay period. A timer counted from
    // the start of the world would replay almost at once, not near frame 60.
    StepFrames(180);  // a button that starts a while into the game
    auto* button = Make<PlayBtnAnimation>("Play", {0.0f, 0.0f}, [](GameObject& root, PlayBtnAnimation&) {
        auto* animation = root.AddComponent<engine::Animation>();
        // With automatic play off, each start seen below comes from the component.
        animation->playAutomatically = false;
        auto clip = std::make_shared<engine::AnimationClip>("Wobble");
        // The curve lasts 0.5 s, about 30 frames, so the clip ends well before the next replay and
        // isPlaying drops to false in between.
        clip->SetCurve("", engine::AnimatedProperty::LocalScaleX,
                       engine::AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 1.2f));
        animation->SetClip(clip);
    });
    std::vector<int> starts;
    for (int frame = 0; frame < 300; ++frame) {
        // A replay is recorded only where isPlaying turns from false to true. With starts expected
        // near frames 60 and 180, 300 frames hold at least two.
        const bool was = button->isPlaying();
        StepFrames(1);
        if (!was && button->isPlaying()) starts.push_back(frame);
    }
    ASSERT_GE(starts.size(), 2u);
    EXPECT_NEAR(starts[0], 60, 2) << "a second after it starts";
    EXPECT_NEAR(starts[1] - starts[0], 120, 2);
    // Steps on to the next replay, so that stop is called while the clip is playing.
    while (!button->isPlaying())
        StepFrames(1);
    button->stop();
    EXPECT_FALSE(button->isPlaying());
    // 200 frames are over 3 s, longer than the 2 s period, so a timer still running would have
    // replayed by now.
    StepFrames(200);
    EXPECT_FALSE(button->isPlaying());
    button->start();
    StepFrames(1);
    EXPECT_TRUE(button->isPlaying()) << "more than 2 s since the last replay";
}

TEST_F(ButtonEffectsTest, TheMuteSwitchShowsAndStoresTheMute) {
    // Stored before the switch is made, because the switch takes its first state from the
    // preference.
    engine::Preferences::SetInt("Sfx_Mute", 1);
    auto* sound = Make<AudioBtn>("Sound", {0.0f, 0.0f}, [](GameObject& root, AudioBtn& b) {
        root.AddComponent<engine::Toggle>();
        b.type = AudioBtn::AudioType::Effect;
    });
    StepFrames(1);
    auto* toggle = sound->GetComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->isOn()) << "muted, as stored";
    input().Tap(Screen({0.0f, 0.0f}));
    EXPECT_FALSE(toggle->isOn());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Preferences::GetInt("Sfx_Mute", -1), 0);
    EXPECT_GE(Heard("Sfx_Generic_Button_1"), 1);
}

TEST_F(ButtonEffectsTest, GreyingOutAndBack) {
    auto grey = std::make_shared<engine::Material>(engine::Shader::Get(engine::ShaderEffect::GreyScale));
    auto* image = Make<UIGrayScaleImage>(
        "Locked", {0.0f, 0.0f}, [&](GameObject&, UIGrayScaleImage& g) { g.m_grayScaleMaterial = grey; });
    auto* picture = image->GetComponent<engine::Image>();
    image->SetLevel(1.0f);
    EXPECT_EQ(picture->material(), grey);
    EXPECT_FLOAT_EQ(grey->GetFloat("_EffectAmount"), 1.0f);
    // Zero and a negative level must both restore the default material. Each round first goes to
    // 0.5 to put the grey material on; without that, the second round would pass on the state left
    // by the first.
    for (float amount : {0.0f, -1.0f}) {
        image->SetLevel(0.5f);
        image->SetLevel(amount);
        EXPECT_EQ(picture->material(), picture->defaultMaterial()) << amount;
    }
}

}  // namespace
}  // namespace KelvoGame::Bubble::GameUI
