/*
 * Taps overlapping buttons and checks whose click handler runs, and that a button's tint fades
 * with a press. MakeButton subscribes a callback that appends the button's name to `clicks`, so
 * that list holds the clicks in the order they arrived. Positions are canvas units from the canvas
 * centre; Screen() shifts them to pixels before they go to the input. The overlaps are decided in
 * turn by sibling order, canvas sorting order, canvas groups and a rect mask.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace uitest {
namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Vector2;
using Names = std::vector<std::string>;

class Pointer : public UiFixture {
protected:
    // A button of `size` at `centre` whose clicks are written down under its name.
    Button* MakeButton(const std::string& name, Vector2 centre, Vector2 size,
                       engine::Transform* parent = nullptr) {
        engine::Image* image = ImagePanel(name, centre, size, parent);
        auto* button = image->gameObject()->AddComponent<Button>();
        // `name` is captured by copy, because the reference it came from may be gone by the time a
        // click arrives.
        button->onClick().Subscribe(
            engine::Delegate<void()>::FromCallable([this, name] { clicks.push_back(name); }));
        return button;
    }
    void TapCanvasPoint(Vector2 point) { input().Tap(Screen(point)); }

    // Grows over a whole test unless the test clears it, so a later expectation lists the earlier
    // clicks too.
    Names clicks;
};

TEST_F(Pointer, AClickOnOverlappingButtonsReachesTheTopOneOnly) {
    MakeButton("Below", {0, 0}, {200, 100});
    Button* above = MakeButton("Above", {50, 0}, {200, 100});

    // Below spans x -100..100 and Above -50..150: x = 40 lies in both, x = -80 in Below alone.
    TapCanvasPoint({40, 0});   // where both are
    TapCanvasPoint({-80, 0});  // the lower one alone
    EXPECT_EQ(clicks, (Names{"Above", "Below"}));

    // Moved to the front of the siblings, the lower one is now drawn over the other.
    clicks.clear();
    above->transform()->SetAsFirstSibling();
    TapCanvasPoint({40, 0});
    EXPECT_EQ(clicks, (Names{"Below"}));
}

TEST_F(Pointer, ACanvasDrawnLaterWinsOverOneBelowIt) {
    GameObject* popupObject = engine::GameObject::Create<engine::RectTransform>("Popup Canvas");
    auto* popupCanvas = popupObject->AddComponent<engine::Canvas>();
    popupObject->AddComponent<engine::GraphicRaycaster>();
    popupCanvas->SetSortingOrder(5);
    // The popup's button is made before the other one, so being created later cannot be what puts
    // it on top.
    MakeButton("Popup", {0, 0}, {100, 100}, popupObject->transform());
    MakeButton("Screen", {0, 0}, {300, 300});
    StepFrames(1);

    TapCanvasPoint({0, 0});
    EXPECT_EQ(clicks, (Names{"Popup"}));

    popupCanvas->SetSortingOrder(-1);
    // No StepFrames comes between the new sorting order and this tap.
    TapCanvasPoint({0, 0});
    EXPECT_EQ(clicks, (Names{"Popup", "Screen"}));
}

TEST_F(Pointer, ACanvasGroupThatDoesNotBlockLetsThePointerThroughItsChildren) {
    MakeButton("Behind", {0, 0}, {300, 300});
    // A Panel is a bare rect with no graphic, so the buttons are the only things here that a tap
    // can land on.
    GameObject* panel = Panel("Panel", {0, 0}, {200, 200});
    auto* group = panel->AddComponent<CanvasGroup>();
    MakeButton("Front", {0, 0}, {100, 100}, panel->transform());

    TapCanvasPoint({0, 0});
    EXPECT_EQ(clicks, (Names{"Front"}));

    group->SetBlocksRaycasts(false);
    TapCanvasPoint({0, 0});
    EXPECT_EQ(clicks, (Names{"Front", "Behind"}));

    // A group below that ignores its parents blocks again for its own part.
    GameObject* inner = Panel("Inner", {0, 0}, {100, 100}, panel->transform());
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetIgnoreParentGroups(true);
    MakeButton("Inner button", {0, 0}, {50, 50}, inner->transform());
    // Inner button lies over Front, whose group still lets the pointer through; the name can
    // appear only if the inner group no longer follows the outer one.
    TapCanvasPoint({0, 0});
    EXPECT_EQ(clicks.back(), "Inner button");
}

TEST_F(Pointer, AGroupThatIsNotInteractableTakesThePointerButItsButtonsDoNotAct) {
    MakeButton("Behind", {0, 0}, {300, 300});
    GameObject* panel = Panel("Panel", {0, 0}, {200, 200});
    auto* group = panel->AddComponent<CanvasGroup>();
    Button* front = MakeButton("Front", {0, 0}, {100, 100}, panel->transform());

    group->SetInteractable(false);
    EXPECT_FALSE(front->IsInteractable());
    StepFrames(6);  // the tint's fade
    EXPECT_EQ(front->targetGraphic()->tint(), front->colors().disabledColor);
    // Behind covers this point as well, so an empty list also shows that the click did not fall
    // through to it.
    TapCanvasPoint({0, 0});
    EXPECT_TRUE(clicks.empty());  // the front button took the click and ignored it

    group->SetInteractable(true);
    TapCanvasPoint({0, 0});
    EXPECT_EQ(clicks, (Names{"Front"}));
}

TEST_F(Pointer, AMaskKeepsThePointerFromWhatItHides) {
    MakeButton("Background", {0, 0}, {600, 600});
    GameObject* viewport = Panel("Viewport", {0, 0}, {200, 100});
    viewport->AddComponent<engine::RectMask2D>();
    // The row covers y 0..100 and the viewport -50..50, so y = 25 is in both, while y = 80 is on
    // the clipped half and goes to Background.
    MakeButton("Row", {0, 50}, {200, 100}, viewport->transform());  // its top half sticks out

    TapCanvasPoint({0, 25});  // inside the viewport
    TapCanvasPoint({0, 80});  // on the row, outside the viewport
    EXPECT_EQ(clicks, (Names{"Row", "Background"}));
}

TEST_F(Pointer, ButtonTintFollowsThePressInRealTime) {
    Button* button = MakeButton("Button", {0, 0}, {100, 100});
    engine::Graphic* target = button->targetGraphic();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->tint(), button->colors().normalColor);

    input().PointerDown(Screen({0, 0}));
    StepFrames(1);
    EXPECT_NE(target->tint(), button->colors().pressedColor);  // on its way
    StepFrames(6);                                             // 0.1 s
    EXPECT_EQ(target->tint(), button->colors().pressedColor);

    input().PointerUp(Screen({0, 0}));
    // Seven frames again, as for the press (1 + 6), so the fade back has the same time to finish.
    StepFrames(7);
    EXPECT_EQ(target->tint(), button->colors().normalColor);
    EXPECT_EQ(clicks, (Names{"Button"}));
}

}  // namespace
}  // namespace uitest
