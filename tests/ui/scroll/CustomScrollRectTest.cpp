#include <gtest/gtest.h>

#include "CaseName.h"

#include <cmath>

#include "ScrollFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Scrollbar.h"

namespace scrolltest {
namespace {

using engine::Vector2;
using KelvoGame::CustomScrollRect;
using MovementType = CustomScrollRect::MovementType;

// A 400 x 1200 column in the 400 x 400 view, top edges together: 800 units hidden below.
class ScrollView : public ScrollFixture {
protected:
    CustomScrollRect* MakeColumn(MovementType type) {
        CustomScrollRect* scroll = MakeView({400, 1200});
        scroll->SetHorizontal(false);
        scroll->SetMovementType(type);
        return scroll;
    }
};

struct EdgeCase {
    const char* name;
    MovementType type;
    float whileHeld;  // content y with the finger 400 units below where the drag began
    float atRest;     // content y two seconds after the release
};

class ScrollEdges : public ScrollView, public testing::WithParamInterface<EdgeCase> {};

// The top edge is at y 0; pulling the content down past it shows what each movement type does.
TEST_P(ScrollEdges, PullingPastTheTopEdge) {
    const EdgeCase& c = GetParam();
    CustomScrollRect* scroll = MakeColumn(c.type);
    scroll->SetInertia(false);
    Finger finger(*this, Screen({0, 100}));
    finger.MoveBy({0, -400}, false, 4);
    EXPECT_NEAR(ContentAt().y, c.whileHeld, 0.01f) << c.name;
    EXPECT_NEAR(ContentAt().x, 0.0f, 1e-4f) << c.name << ": a vertical view never moves sideways";
    finger.Lift();
    StepFrames(120);
    EXPECT_NEAR(ContentAt().y, c.atRest, 0.01f) << c.name;
    EXPECT_EQ(scroll->velocity(), Vector2::zero()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Types, ScrollEdges,
    testing::Values(
        // 400 past the edge against a 400 view shows 400 x (1 - 1/1.55) and springs home.
        EdgeCase{"elastic", MovementType::Elastic, -400.0f * (1.0f - 1.0f / 1.55f), 0.0f},
        EdgeCase{"clamped", MovementType::Clamped, 0.0f, 0.0f},
        EdgeCase{"unrestricted", MovementType::Unrestricted, -400.0f, -400.0f}),
    kelvotest::CaseName());

TEST_F(ScrollView, AnElasticPullNeverShowsMoreThanTheViewPastTheEdge) {
    MakeColumn(MovementType::Elastic);
    Finger finger(*this, Screen({0, 100}));
    float shown = 0.0f;
    for (int i = 0; i < 6; ++i) {
        finger.MoveBy({0, -2000});
        EXPECT_LT(-ContentAt().y, 400.0f);
        EXPECT_GT(-ContentAt().y, shown) << "the band gives a little more with every pull";
        shown = -ContentAt().y;
    }
    finger.Lift();
    // The spring takes it back over time, about its smooth time of 0.1 s for the most of the way.
    StepFrames(6);
    EXPECT_LT(-ContentAt().y, shown * 0.5f);
    EXPECT_GT(-ContentAt().y, 0.0f);
    StepFrames(60);
    EXPECT_NEAR(ContentAt().y, 0.0f, 0.01f);
}

TEST_F(ScrollView, InsideTheRangeTheContentFollowsTheFingerOneToOne) {
    MakeColumn(MovementType::Clamped);
    Finger finger(*this, Screen({0, -100}));
    finger.MoveBy({30, 250}, false, 5);
    EXPECT_NEAR(ContentAt().y, 250.0f, 1e-3f);
    EXPECT_NEAR(ContentAt().x, 0.0f, 1e-4f);
}

TEST_F(ScrollView, AReleasedContentGlidesOnAndSlowsByTheDecelerationRate) {
    CustomScrollRect* scroll = MakeColumn(MovementType::Elastic);
    Finger finger(*this, Screen({0, -100}));
    finger.MoveBy({0, 100}, false, 5);  // 20 units a frame: 1200 a second
    finger.Lift();
    const float releasedAt = ContentAt().y;
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 500.0f);
    EXPECT_LT(speed, 1200.0f);
    StepFrames(60);
    EXPECT_GT(ContentAt().y, releasedAt + 100.0f);
    // One second later 13.5 % of the speed is left.
    EXPECT_NEAR(scroll->velocity().y, speed * 0.135f, speed * 0.01f);
    // The glide stops for good once below one unit a second.
    EXPECT_TRUE(StepUntil([&] { return scroll->velocity() == Vector2::zero(); }, 600));
    const float stoppedAt = ContentAt().y;
    StepFrames(30);
    EXPECT_FLOAT_EQ(ContentAt().y, stoppedAt);
}

TEST_F(ScrollView, APressStopsAGlideAndAClampedGlideStopsAtTheEdge) {
    CustomScrollRect* scroll = MakeColumn(MovementType::Elastic);
    Finger flick(*this, Screen({0, -100}));
    flick.MoveBy({0, 100}, false, 5);
    flick.Lift();
    StepFrames(3);
    input().PointerDown(Screen({0, 0}));
    StepFrames(1);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    const float heldAt = ContentAt().y;
    StepFrames(10);
    EXPECT_FLOAT_EQ(ContentAt().y, heldAt);
    input().PointerUp(Screen({0, 0}));
    StepFrames(1);

    // Clamped: a glide towards the bottom edge (y 800) is cut there in the frame it would pass it.
    scroll->SetMovementType(MovementType::Clamped);
    scroll->SetVerticalNormalizedPosition(0.05f);  // 40 units above the bottom edge
    StepFrames(1);
    scroll->SetVelocity({0, 3000});
    StepFrames(1);
    EXPECT_NEAR(ContentAt().y, 800.0f, 1e-3f);
    StepFrames(10);
    EXPECT_NEAR(ContentAt().y, 800.0f, 1e-3f);
}

TEST_F(ScrollView, TheNormalisedPositionAndItsEvent) {
    CustomScrollRect* scroll = MakeColumn(MovementType::Elastic);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "top edges together";
    StepFrames(5);
    EXPECT_TRUE(values.empty()) << "a view at rest reports nothing";

    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(ContentAt().y, 600.0f, 1e-3f);
    StepFrames(1);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0].y, 0.25f, 1e-5f);
    StepFrames(3);
    EXPECT_EQ(values.size(), 1u);

    // Setting the place it has already keeps a glide going; another place stops it on that axis.
    scroll->SetVelocity({0, 50});
    scroll->SetVerticalNormalizedPosition(scroll->verticalNormalizedPosition() + 0.00001f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 50.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_NEAR(ContentAt().y, 400.0f, 1e-3f);

    // Not clamped: past the end it shows beyond the edge and the spring brings it back.
    scroll->SetVerticalNormalizedPosition(1.2f);
    EXPECT_NEAR(ContentAt().y, -160.0f, 1e-3f);
    StepFrames(60);
    EXPECT_NEAR(ContentAt().y, 0.0f, 0.01f);
    EXPECT_NEAR(values.back().y, 1.0f, 1e-4f);
}

TEST_F(ScrollView, AContentSmallerThanTheViewIsCentredAndSpringsBack) {
    CustomScrollRect* scroll = MakeView({200, 100}, {0.5f, 0.5f});
    content->SetAnchorMin({0.5f, 0.5f});
    content->SetAnchorMax({0.5f, 0.5f});
    content->SetAnchoredPosition({0, 0});
    StepFrames(1);
    EXPECT_TRUE(logs().Contains("smaller than its view"));
    const Vector2 position = scroll->normalizedPosition();
    EXPECT_TRUE(position.x == 0.0f || position.x == 1.0f);
    EXPECT_TRUE(position.y == 0.0f || position.y == 1.0f);

    Finger finger(*this, Screen({0, 0}));
    finger.MoveBy({80, 60}, false, 3);
    EXPECT_GT(ContentAt().x, 10.0f);
    finger.Lift();
    StepFrames(60);
    EXPECT_NEAR(ContentAt().x, 0.0f, 0.01f);
    EXPECT_NEAR(ContentAt().y, 0.0f, 0.01f);

    scroll->SetMovementType(MovementType::Clamped);
    Finger again(*this, Screen({0, 0}));
    again.MoveBy({80, 60}, false, 3);
    EXPECT_NEAR(ContentAt().x, 0.0f, 1e-3f);
    EXPECT_NEAR(ContentAt().y, 0.0f, 1e-3f);
    again.Lift();
}

TEST_F(ScrollView, TheWheelScrollsAlongTheAxisTheViewAllows) {
    CustomScrollRect* scroll = MakeColumn(MovementType::Elastic);
    scroll->SetScrollSensitivity(10.0f);
    input().Scroll(Screen({0, 0}), {0, -3});  // towards the player: shows what lies below
    StepFrames(1);
    EXPECT_NEAR(ContentAt().y, 30.0f, 1e-3f);
    // A larger sideways turn scrolls a vertical-only view by that turn.
    input().Scroll(Screen({0, 0}), {5, -1});
    StepFrames(1);
    EXPECT_NEAR(ContentAt().y, 80.0f, 1e-3f);
    // An elastic view may be wheeled past its edge; the spring brings it back.
    input().Scroll(Screen({0, 0}), {0, 20});
    StepFrames(1);
    EXPECT_LT(ContentAt().y, 0.0f);
    StepFrames(60);
    EXPECT_NEAR(ContentAt().y, 0.0f, 0.01f);
    // Clamped stops at the edge.
    scroll->SetMovementType(MovementType::Clamped);
    input().Scroll(Screen({0, 0}), {0, 20});
    StepFrames(1);
    EXPECT_NEAR(ContentAt().y, 0.0f, 1e-3f);
}

TEST_F(ScrollView, OnlyThePrimaryButtonDragsAndAViewWithoutContentDoesNothing) {
    MakeColumn(MovementType::Elastic);
    engine::InputEvents& mouse = world().GetSystem<engine::InputSystem>()->events();
    mouse.MouseDown(1, Screen({0, -100}));
    StepFrames(1);
    for (int i = 1; i <= 5; ++i) {
        mouse.MouseMove(Screen({0, -100.0f + 40.0f * static_cast<float>(i)}));
        StepFrames(1);
    }
    mouse.MouseUp(1, Screen({0, 100}));
    StepFrames(10);
    EXPECT_NEAR(ContentAt().y, 0.0f, 1e-4f);

    engine::Image* bare = ImagePanel("Bare View", {0, 0}, {400, 400});
    auto* empty = bare->gameObject()->AddComponent<CustomScrollRect>();
    EXPECT_FALSE(empty->IsActive());
    Finger finger(*this, Screen({0, 0}));
    finger.MoveBy({0, 200}, false, 2);
    finger.Lift();
    input().Scroll(Screen({0, 0}), {0, 3});
    StepFrames(2);
    EXPECT_EQ(empty->velocity(), Vector2::zero());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "'Bare View' has no content"));
    EXPECT_EQ(logs().ErrorCount(), 0);
}

// A vertical bar at the view's right edge, 20 wide, with a handle over its whole track.
class Scrollbars : public ScrollView {
protected:
    engine::Scrollbar* MakeBar(engine::Transform* parent, Vector2 centre, Vector2 size) {
        engine::Image* track = ImagePanel("Scrollbar", centre, size, parent);
        engine::Image* handle = ImagePanel("Handle", {0, 0}, {0, 0}, track->transform());
        Rt(handle->gameObject())->SetAnchorMin({0, 0});
        Rt(handle->gameObject())->SetAnchorMax({1, 1});
        auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
        bar->SetHandleRect(Rt(handle->gameObject()));
        bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
        return bar;
    }
};

TEST_F(Scrollbars, TheBarFollowsTheContentAndDraggingItScrolls) {
    CustomScrollRect* scroll = MakeColumn(MovementType::Elastic);
    engine::Scrollbar* bar = MakeBar(canvasObject->transform(), {220, 0}, {20, 400});
    scroll->SetVerticalScrollbar(bar);
    StepFrames(1);
    EXPECT_NEAR(bar->size(), 400.0f / 1200.0f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4f);

    scroll->SetVerticalNormalizedPosition(0.25f);
    StepFrames(1);
    EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);

    // Pulled past the edge, the handle shrinks and the stretch is not undone by the bar.
    scroll->SetVerticalNormalizedPosition(1.1f);
    StepFrames(1);
    EXPECT_LT(bar->size(), 400.0f / 1200.0f);
    EXPECT_GT(ContentAt().y, -80.0f);
    EXPECT_LT(ContentAt().y, 0.0f);
    StepFrames(60);

    // A glide, then the player moves the bar: the content goes half-way and the glide stops.
    scroll->SetVelocity({0, 400});
    bar->SetValue(0.5f);
    EXPECT_NEAR(ContentAt().y, 400.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);

    // Dragging the handle with a finger scrolls the content with it.
    const float before = ContentAt().y;
    Finger finger(*this, Screen({220, 0}));
    finger.MoveBy({0, -90}, false, 3);
    finger.Lift();
    EXPECT_GT(ContentAt().y, before + 50.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), bar->value(), 1e-3f);

    // A bar taken away no longer moves the view.
    scroll->SetVerticalScrollbar(nullptr);
    const float kept = ContentAt().y;
    bar->SetValue(1.0f);
    EXPECT_FLOAT_EQ(ContentAt().y, kept);
}

// The view takes a viewport that fills it, with the bar beside it under the scroll object.
class ExpandingBars : public Scrollbars {
protected:
    CustomScrollRect* MakeFramedView(float contentHeight, bool barIsChild) {
        engine::Image* image = ImagePanel("Scroll View", {0, 0}, {400, 400});
        view = Rt(image->gameObject());
        viewport = Rt(Panel("Viewport", {0, 0}, {0, 0}, view));
        viewport->SetAnchorMin({0, 0});
        viewport->SetAnchorMax({1, 1});
        content = Rt(Panel("Content", {0, 0}, {400, contentHeight}, viewport));
        content->SetAnchorMin({0.5f, 1.0f});
        content->SetAnchorMax({0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetAnchoredPosition({0, 0});
        auto* scroll = image->gameObject()->AddComponent<CustomScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        scroll->SetHorizontal(false);
        bar = MakeBar(barIsChild ? view : canvasObject->transform(), {190, 0}, {20, 400});
        scroll->SetVerticalScrollbar(bar);
        scroll->SetVerticalScrollbarVisibility(
            CustomScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
        scroll->SetVerticalScrollbarSpacing(4.0f);
        StepFrames(2);
        return scroll;
    }
    void SetContentHeight(float height) {
        content->SetSizeDelta({400, height});
        engine::LayoutRebuilder::MarkLayoutForRebuild(view);
        StepFrames(2);
    }

    engine::RectTransform* viewport = nullptr;
    engine::Scrollbar* bar = nullptr;
};

TEST_F(ExpandingBars, AnAutoHidingBarGivesItsRoomToTheView) {
    MakeFramedView(300, true);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(viewport->rect().width, 400.0f);

    SetContentHeight(900);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(viewport->rect().width, 400.0f - 24.0f);

    SetContentHeight(300);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(viewport->rect().width, 400.0f);
}

TEST_F(ExpandingBars, ABarOutsideTheScrollObjectNeverTakesTheViewsRoom) {
    MakeFramedView(900, false);
    EXPECT_TRUE(bar->gameObject()->activeSelf()) << "it still hides and shows";
    EXPECT_FLOAT_EQ(viewport->rect().width, 400.0f);
    SetContentHeight(300);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

}  // namespace
}  // namespace scrolltest
