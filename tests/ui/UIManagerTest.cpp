/*
 * Checks how the manager keeps popups in slots by name and in a stack, and how the two stay apart.
 * Popups made by the fixture enter their slots by themselves and start hidden. Pushing puts them
 * on the stack, while showing by name does not, and the back key acts on the top of the stack
 * alone. Tests that push instantly check the result at once; the others step enough frames for the
 * animations to end. Refused requests are read from the captured log.
 */
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/input/KeyCode.h"

namespace KelvoGame::UI {
namespace {

using engine::LogLevel;
using Name = UIPopupNameType;
using Stack = std::vector<UIPopup*>;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class UIManagerTest : public PopupTest {};

TEST_F(UIManagerTest, PopupsRegisterInTheirSlotsAndWaitHidden) {
    Made win = MakePopup(Name::Win);
    Made rate = MakePopup(Name::HaveFun);
    EXPECT_EQ(manager->GetPopupByName(Name::Win), win.popup);
    EXPECT_EQ(manager->GetPopupByName(Name::HaveFun), rate.popup);
    EXPECT_EQ(manager->GetPopupByName(Name::Lose), nullptr);
    EXPECT_FALSE(Shown(win.popup));
    EXPECT_FALSE(manager->HasPopupActive());
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(UIManagerTest, PushedPopupsStackAndPoppingShowsTheOneBelowAgain) {
    Made first = MakePopup(Name::StartGame);
    Made second = MakePopup(Name::BuyBooster);
    // The second argument asks for the popup below to be hidden, the third skips the animations.
    // With false here, the frames stepped next are needed before the state is checked.
    manager->PushPopup(Name::StartGame, true, false);
    StepFrames(kAnimationFrames);
    manager->PushPopup(Name::BuyBooster, true, false);
    StepFrames(kAnimationFrames);
    // The stack is listed from bottom to top, so the last entry is the one a pop removes.
    EXPECT_EQ(manager->StackedPopups(), (Stack{first.popup, second.popup}));
    EXPECT_FALSE(Shown(first.popup)) << "hidden under the new top, still on the stack";
    EXPECT_TRUE(Shown(second.popup));

    EXPECT_TRUE(manager->PopFrontPopup(false));
    StepFrames(kAnimationFrames);
    EXPECT_EQ(manager->StackedPopups(), (Stack{first.popup}));
    EXPECT_FALSE(Shown(second.popup));
    EXPECT_TRUE(Shown(first.popup));
    EXPECT_NEAR(PanelY(first), 0.0f, 1e-3f) << "back in its place after its In animation";
    // The one below is told of each change: shown by its push, hidden by the second push, shown
    // again by the pop.
    EXPECT_EQ(first.messages->heard, (std::vector<std::string>{"show", "hide", "show"}));

    // Hides at once what is still on the stack, so no frames are needed. The pop that follows
    // finds the stack empty and reports false.
    manager->ClearPopupStack(true);
    EXPECT_TRUE(manager->StackedPopups().empty());
    EXPECT_FALSE(Shown(first.popup));
    EXPECT_FALSE(manager->PopFrontPopup(false));
}

TEST_F(UIManagerTest, PushingWithoutHidingOrOverOneThatStaysLeavesTheOneBelowUp) {
    Made below = MakePopup(Name::StartGame);
    Made pinned = MakePopup(Name::UnlockItem, [](auto& frame) { frame.popup->m_canHideOnStack = false; });
    Made top = MakePopup(Name::BuyBooster);
    manager->PushPopup(below.popup, true, true);
    manager->PushPopup(pinned.popup, false, true);
    EXPECT_TRUE(Shown(below.popup));
    // This push asks to hide what is below, but that reaches just the popup directly under the new
    // top. The pinned one refuses, and the lowest was never asked.
    manager->PushPopup(top.popup, true, true);
    EXPECT_TRUE(Shown(pinned.popup)) << "it may not be hidden on the stack";
    EXPECT_TRUE(Shown(below.popup));
}

TEST_F(UIManagerTest, PushingAPopupAlreadyOnTheStackBringsItToTheFront) {
    Made a = MakePopup(Name::StartGame);
    Made b = MakePopup(Name::BuyBooster);
    manager->PushPopup(a.popup, true, true);
    manager->PushPopup(b.popup, true, true);
    // Moves the entry instead of adding a second one: {a, b} becomes {b, a}. The popup that was on
    // top is now below and gets hidden like under any other push.
    manager->PushPopup(a.popup, true, true);
    EXPECT_EQ(manager->StackedPopups(), (Stack{b.popup, a.popup}));
    EXPECT_TRUE(logs().Contains("popup has been added to stack StartGamePopup"));
    EXPECT_TRUE(Shown(a.popup));
    EXPECT_FALSE(Shown(b.popup));

    // For a popup already on top the request is logged and dropped, so the popup under it is not
    // touched.
    manager->BringPopupToFront(a.popup, true, true);
    EXPECT_TRUE(logs().Contains("Popup is the front, ignore"));
    EXPECT_EQ(manager->StackedPopups(), (Stack{b.popup, a.popup}));
}

TEST_F(UIManagerTest, HidingAPopupInsideTheStackTakesItOutAndShowsNothingElse) {
    Made a = MakePopup(Name::StartGame);
    Made b = MakePopup(Name::UnlockItem);
    Made c = MakePopup(Name::BuyBooster);
    // Pushed without hiding, so all three are up and a change to either neighbour would be seen.
    for (UIPopup* popup : {a.popup, b.popup, c.popup})
        manager->PushPopup(popup, false, true);
    manager->HidePopup(b.popup, true);
    EXPECT_EQ(manager->StackedPopups(), (Stack{a.popup, c.popup}));
    EXPECT_FALSE(Shown(b.popup));
    EXPECT_TRUE(Shown(c.popup));
}

TEST_F(UIManagerTest, TheBackKeyGoesToTheTopPopupFirst) {
    Made below = MakePopup(Name::StartGame);
    Made top = MakePopup(Name::BuyBooster);
    manager->PushPopup(below.popup, true, true);
    manager->PushPopup(top.popup, true, true);

    input().PressBack();
    // The flag has to be read before another frame is stepped; it is gone again after the
    // animation frames below.
    EXPECT_TRUE(manager->BackKeyTaken());
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(Shown(top.popup));
    EXPECT_TRUE(Shown(below.popup));
    EXPECT_EQ(manager->StackedPopups(), (Stack{below.popup}));
    EXPECT_FALSE(manager->BackKeyTaken()) << "only in the frame of the key";

    // A popup that stays on the back key still takes it.
    below.popup->m_hideOnBackKey = false;
    input().PressBack();
    EXPECT_TRUE(manager->BackKeyTaken());
    StepFrames(kAnimationFrames);
    EXPECT_TRUE(Shown(below.popup));

    manager->ClearPopupStack(true);
    // Clears the lines of the earlier presses, so the message checked next can come from the press
    // on an empty stack alone.
    logs().Clear();
    input().PressBack();
    EXPECT_FALSE(manager->BackKeyTaken());
    EXPECT_TRUE(logs().Contains("BackKeyPressed: no popup on the stack"));
}

TEST_F(UIManagerTest, APopupShownByNameStaysOffTheStackAndAwayFromTheBackKey) {
    Made win = MakePopup(Name::Win);
    Made task = MakePopup(Name::TaskHint);
    EXPECT_EQ(manager->ShowPopup(Name::TaskHint, false), task.popup);
    EXPECT_EQ(manager->ShowPopup(Name::Win, false), win.popup);
    StepFrames(kAnimationFrames);
    EXPECT_TRUE(manager->StackedPopups().empty());
    EXPECT_EQ(manager->GetFirstActivePopup(), win.popup) << "the lowest slot, not the one drawn on top";

    // Both popups are shown but neither is on the stack, so the key finds nothing to close and Win
    // stays up.
    input().PressBack();
    StepFrames(kAnimationFrames);
    EXPECT_TRUE(Shown(win.popup));

    EXPECT_EQ(manager->HidePopup(Name::Win, false), win.popup);
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(Shown(win.popup));
    EXPECT_EQ(manager->GetFirstActivePopup(), task.popup);
}

TEST_F(UIManagerTest, ATapOnTheBackdropHidesThePopupButLeavesItOnTheStack) {
    Made below = MakePopup(Name::StartGame);
    Made top = MakePopup(Name::BuyBooster);
    manager->PushPopup(below.popup, true, true);
    manager->PushPopup(top.popup, true, true);
    input().Tap(Screen({0.0f, 600.0f}));  // above the panel
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(Shown(top.popup));
    EXPECT_EQ(manager->StackedPopups(), (Stack{below.popup, top.popup}));
    // The hidden popup still holds the top of the stack, so this press is spent on taking it off,
    // which brings the one below back up.
    input().PressBack();
    EXPECT_TRUE(manager->BackKeyTaken()) << "still handled for the hidden top";
    StepFrames(kAnimationFrames);
    EXPECT_TRUE(Shown(below.popup));
}

TEST_F(UIManagerTest, BadRequestsAreLoggedAndChangeNothing) {
    Made win = MakePopup(Name::Win);
    // One value past the last slot and one before the first: both ends of the range are refused,
    // with one error logged for each.
    EXPECT_EQ(manager->ShowPopup(Name::Count, false), nullptr);
    EXPECT_EQ(manager->PushPopup(static_cast<Name>(-1), true, false), nullptr);
    EXPECT_EQ(logs().Count(LogLevel::Error), 2);
    // Comes after the errors were counted, so the test fixes just the null result for an empty
    // slot, not whether it is logged.
    EXPECT_EQ(manager->ShowPopup(Name::Lose, false), nullptr) << "an empty slot";

    // The slot keeps its first owner: a second popup of the same name is refused with an error and
    // does not replace the first.
    MakePopup(Name::Win);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "popup has been added to list WinPopup"));
    EXPECT_EQ(manager->GetPopupByName(Name::Win), win.popup);
    MakePopup(Name::Other);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "UIPopupNameType.Other cannot be added to list"));

    // Hiding a popup that is not shown still returns it; that it was not shown appears in the log.
    EXPECT_EQ(manager->HidePopup(Name::Win, false), win.popup);
    EXPECT_TRUE(logs().Contains("HidePopup: WinPopup (KelvoGame.UI.UIPopup) is not shown"));
    EXPECT_FALSE(Shown(win.popup));
    EXPECT_EQ(manager->GetFirstActivePopup(), nullptr);
}

TEST_F(UIManagerTest, ADestroyedPopupLeavesTheStackAndOnlyItsOwnSlot) {
    Made first = MakePopup(Name::StartGame);
    Made second = MakePopup(Name::BuyBooster);
    Made stray = MakePopup(Name::BuyBooster);  // refused: the slot is taken
    manager->PushPopup(first.popup, true, true);
    // Pushed without hiding the first, so the first is still up later and can disappear only
    // through the back key.
    manager->PushPopup(second.popup, false, true);

    // The stray shares its name with the slot's owner. Clearing the slot by name alone would drop
    // the live popup, so the owner has to be compared. The frame stepped next lets the destruction
    // take effect.
    engine::Object::Destroy(stray.popup->gameObject());
    StepFrames(1);
    EXPECT_EQ(manager->GetPopupByName(Name::BuyBooster), second.popup) << "a stray never held the slot";

    engine::Object::Destroy(second.popup->gameObject());
    StepFrames(1);
    EXPECT_EQ(manager->GetPopupByName(Name::BuyBooster), nullptr);
    // Destruction also takes the popup off the stack; an entry left behind would be a dangling
    // pointer that the next back key would use.
    EXPECT_EQ(manager->StackedPopups(), (Stack{first.popup}));
    input().PressBack();
    StepFrames(kAnimationFrames);
    EXPECT_FALSE(Shown(first.popup)) << "the back key reached the live top";
    EXPECT_TRUE(manager->StackedPopups().empty());
}

}  // namespace
}  // namespace KelvoGame::UI
