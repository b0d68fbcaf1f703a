/*
 * Calls a popup's Show and Hide directly, without the stack, and follows its panel between its
 * place at y 0 and one screen height below. The cases are about calls that arrive while an
 * animation still runs: the running one is brought to its end before the new request is handled.
 * The messages heard show which calls counted as a real show or hide. The last test covers popups
 * with nothing to animate.
 */
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/runtime/Time.h"

namespace KelvoGame::UI {
namespace {

using InOut::UIAnimationType;
using InOut::UIBaseAnimationType;
using Name = UIPopupNameType;

// Needed just for the suite name; all helpers come from the popup fixture.
class UIPopupTest : public PopupTest {};

TEST_F(UIPopupTest, ItOpensAndClosesWhileTheGameIsPaused) {
    Made made = MakePopup(Name::Paused);
    engine::Time::SetTimeScale(0.0f);
    // The first argument makes the show instant, the second replays it even if the popup is
    // already up.
    made.popup->Show(false, false);
    EXPECT_NEAR(PanelY(made), -kScreenHeight, 1e-3f);
    StepFrames(kAnimationFrames);
    EXPECT_NEAR(PanelY(made), 0.0f, 1e-3f);
    made.popup->Hide(false);
    EXPECT_TRUE(Shown(made.popup)) << "until its main animation has left";
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(Shown(made.popup));
    EXPECT_NEAR(PanelY(made), -kScreenHeight, 1e-3f);
}

TEST_F(UIPopupTest, ShowingAShownPopupFinishesItsInAndOnlyBringsItToTheFront) {
    Made made = MakePopup(Name::Win);
    Made other = MakePopup(Name::Lose);
    made.popup->Show(false, false);
    // Shown instantly after the first popup, so that one has something to be brought in front of.
    other.popup->Show(true, false);
    StepFrames(5);
    made.popup->Show(false, false);
    EXPECT_NEAR(PanelY(made), 0.0f, 1e-3f) << "the In jumped to its end";
    EXPECT_EQ(made.popup->transform()->GetSiblingIndex(),
              made.popup->transform()->parent()->childCount() - 1);
    // The second Show sent no message, since the popup was already up.
    EXPECT_EQ(made.messages->heard, (std::vector<std::string>{"show"}));

    made.popup->Show(false, true);
    EXPECT_NEAR(PanelY(made), -kScreenHeight, 1e-3f) << "ignoring that it is shown replays the In";
    EXPECT_EQ(made.messages->heard, (std::vector<std::string>{"show", "show"}));
}

TEST_F(UIPopupTest, ShowingALeavingPopupEndsTheOutThenPlaysTheInFromTheStart) {
    Made made = MakePopup(Name::Win);
    made.popup->Show(true, false);
    made.popup->Hide(false);
    // Stops partway through the Out, so the next Show meets an animation still running.
    StepFrames(5);
    made.popup->Show(false, false);
    EXPECT_TRUE(Shown(made.popup));
    EXPECT_NEAR(PanelY(made), -kScreenHeight, 1e-3f);
    // The cut-short Out still leaves one "hide", so listeners hear show and hide in turn.
    EXPECT_EQ(made.messages->heard, (std::vector<std::string>{"show instant", "hide", "show"}));
    StepFrames(kAnimationFrames);
    EXPECT_NEAR(PanelY(made), 0.0f, 1e-3f);
}

TEST_F(UIPopupTest, HidingALeavingPopupEndsItAtOnce) {
    Made made = MakePopup(Name::Win);
    made.popup->Show(true, false);
    made.popup->Hide(false);
    StepFrames(5);
    // Not an instant hide, yet no frame is stepped: the second call itself finishes the running
    // Out.
    made.popup->Hide(false);
    EXPECT_FALSE(Shown(made.popup));
    EXPECT_NEAR(PanelY(made), -kScreenHeight, 1e-3f);
}

TEST_F(UIPopupTest, APopupWithoutAnOutAnimationStillGoesWhenHidden) {
    // Both the panel's and the overlay's Out are switched off, so no completion will ever come to
    // hide the popup; Hide has to do it by itself.
    Made still = MakePopup(Name::Win, [](auto& frame) {
        for (auto* animation : {frame.panelAnimation, frame.overlayAnimation})
            for (auto& entry : animation->GetAnimationSet(UIAnimationType::Out).m_animations)
                entry.enabled = false;
    });
    still.popup->Show(false, false);
    StepFrames(kAnimationFrames);
    still.popup->Hide(false);
    EXPECT_FALSE(Shown(still.popup));
    EXPECT_EQ(still.messages->heard, (std::vector<std::string>{"show", "hide"}));

    // Built without the fixture's frame: no panel, overlay or message recorder, just the component
    // and its name.
    world().templates().Register<engine::RectTransform>(
        "Bare", [](engine::GameObject& root) { root.AddComponent<UIPopup>()->m_popupName = Name::Lose; });
    UIPopup* bare = engine::Object::Instantiate("Bare", canvas)->GetComponent<UIPopup>();
    EXPECT_EQ(manager->GetPopupByName(Name::Lose), bare);
    bare->Show(false, false);
    EXPECT_TRUE(Shown(bare));
    bare->Hide(false);
    EXPECT_FALSE(Shown(bare)) << "without animations it goes at once";
}

}  // namespace
}  // namespace KelvoGame::UI
