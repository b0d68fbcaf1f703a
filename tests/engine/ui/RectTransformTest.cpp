/*
 * Checks where rect transforms end up for given anchors, pivots and sizes, and that screen points
 * map back into them. Placement and ScalerTest set a screen size and a CanvasScaler, step a frame
 * so that the scale is applied, then compare world corners with pixel rects. AnchoredPlace reads
 * positions straight after a change of parent or parent size, with no frame between. ScreenPoints
 * sends local points to the screen and back, on an overlay canvas and through a camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

namespace uitest {
namespace {

using engine::CanvasScaler;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Compares the four edges within a thousandth, since scaled corners carry float rounding; `name`
// tells which case failed.
void ExpectRectNear(const Rect& actual, const Rect& expected, const char* name) {
    EXPECT_NEAR(actual.xMin(), expected.xMin(), 1e-3f) << name;
    EXPECT_NEAR(actual.yMin(), expected.yMin(), 1e-3f) << name;
    EXPECT_NEAR(actual.xMax(), expected.xMax(), 1e-3f) << name;
    EXPECT_NEAR(actual.yMax(), expected.yMax(), 1e-3f) << name;
}

struct PlacementCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    // Added to the span between the anchors: with both anchors on one point it is the size itself,
    // and with stretched anchors a negative value is a margin, so -40 across a 720 wide canvas
    // leaves 680.
    Vector2 sizeDelta;
    // Offset of the pivot from the anchor point, in canvas units. With stretched anchors that
    // point lies between them, at the pivot's fraction of the way.
    Vector2 anchoredPosition;
    Rect screen;  // expected, in pixels
};

// A 1080 x 1920 screen and a UI made for 720 x 1280: every canvas unit is 1.5 pixels and the canvas
// spans -360..360 by -640..640 around the screen centre (540, 960).
class Placement : public UiFixture, public testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, AnchorsAndPivotGiveTheScreenRectUnderTheScaler) {
    engine::Screen::SetSize(1080, 1920);
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // 1080 / 720 and 1920 / 1280 are both 1.5, so the scale comes out the same whichever side is
    // matched.
    scaler->SetReferenceResolution({720.0f, 1280.0f});
    const PlacementCase& c = GetParam();
    RectTransform* rect = Rt(GameObject::Create<RectTransform>(c.name, canvasObject->transform()));
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);

    // The expectations below are read after this frame, when the scaler has passed its factor on
    // to the canvas.
    StepFrames(1);

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    ExpectRectNear(CanvasRect()->rect(), Rect{-360.0f, -640.0f, 720.0f, 1280.0f}, "canvas");
    // Take the top-left case: the anchor (0, 1) is canvas (-360, 640), the offset (20, -30) puts
    // the pivot at (-340, 610), and a 200 x 100 rect hanging from it covers x -340..-140 and y
    // 510..610. Times 1.5 and moved by (540, 960), that is 30..330 by 1725..1875.
    ExpectRectNear(WorldRectOf(*rect), c.screen, c.name);
    EXPECT_EQ(rect->anchoredPosition(), c.anchoredPosition) << c.name;
}

// The stretched case shows size and offset together: 720 - 40 by 1280 - 60 gives 680 x 1220,
// centred on (-10, -10), so x runs -350..330 and y -620..600. In pixels that is 15..1035 by
// 30..1860, margins of unequal width because of the offset.
INSTANTIATE_TEST_SUITE_P(Cases, Placement,
                         testing::Values(PlacementCase{"centred",
                                                       {0.5f, 0.5f},
                                                       {0.5f, 0.5f},
                                                       {0.5f, 0.5f},
                                                       {100, 50},
                                                       {0, 0},
                                                       Rect::MinMaxRect(465.0f, 922.5f, 615.0f, 997.5f)},
                                         PlacementCase{"top-left corner, pivot on it",
                                                       {0, 1},
                                                       {0, 1},
                                                       {0, 1},
                                                       {200, 100},
                                                       {20, -30},
                                                       Rect::MinMaxRect(30.0f, 1725.0f, 330.0f, 1875.0f)},
                                         PlacementCase{"stretched both ways with margins",
                                                       {0, 0},
                                                       {1, 1},
                                                       {0.5f, 0.5f},
                                                       {-40, -60},
                                                       {-10, -10},
                                                       Rect::MinMaxRect(15.0f, 30.0f, 1035.0f, 1860.0f)},
                                         PlacementCase{"bottom bar stretched across",
                                                       {0, 0},
                                                       {1, 0},
                                                       {0.5f, 0},
                                                       {-40, 150},
                                                       {0, 25},
                                                       Rect::MinMaxRect(30.0f, 37.5f, 1050.0f, 262.5f)},
                                         PlacementCase{"bottom-right, pivot on the far corner",
                                                       {1, 0},
                                                       {1, 0},
                                                       {1, 0},
                                                       {100, 100},
                                                       {0, 0},
                                                       Rect::MinMaxRect(930.0f, 0.0f, 1080.0f, 150.0f)}));

struct ScalerCase {
    int width;
    int height;
    CanvasScaler::ScreenMatchMode mode;
    // Weight between the two ratios: 0 follows the width, 1 the height.
    float match;
    float scale;
};

using ScalerTest = UiFixture;

TEST_F(ScalerTest, ScaleFollowsTheScreenByTheMatchMode) {
    // On 1920 x 1080 the ratios to the reference are 1920 / 720 = 2.667 and 1080 / 1280 = 0.84375.
    // Expand takes the smaller, so the whole reference area fits; Shrink takes the larger. The
    // Expand row has match 0, which would give 2.667 if the weight still counted in that mode.
    const ScalerCase cases[] = {
        {1080, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.5f},
        {1920, 1080, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 0.84375f},
        // Width 8/3 and height 27/32 of the reference meet at 1.5 halfway in log space.
        {1920, 1080, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.5f},
        {1920, 1080, CanvasScaler::ScreenMatchMode::Expand, 0.0f, 0.84375f},
        {1920, 1080, CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 1920.0f / 720.0f},
    };
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720.0f, 1280.0f});
    // One scaler goes through all the cases, so each pass also needs changed settings to take
    // effect within one frame.
    for (const ScalerCase& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        StepFrames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
        // The canvas covers the screen exactly, whatever the scale.
        ExpectRectNear(WorldRectOf(*CanvasRect()),
                       Rect{0.0f, 0.0f, static_cast<float>(c.width), static_cast<float>(c.height)},
                       "canvas on screen");
    }
}

using AnchoredPlace = UiFixture;

TEST_F(AnchoredPlace, AnchoredValuesStayWhenTheParentRectChanges) {
    RectTransform* panel = Rt(Panel("Panel", {0, 0}, {400, 300}));
    RectTransform* fill = Rt(GameObject::Create<RectTransform>("Fill", panel));
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    // The fill is 20 smaller than the panel both ways: 380 x 280 at first, 580 x 480 once the
    // panel has grown.
    fill->SetSizeDelta({-20, -20});
    RectTransform* badge = Rt(GameObject::Create<RectTransform>("Badge", fill));
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    badge->SetSizeDelta({30, 30});
    badge->SetAnchoredPosition({-15, -15});

    // No frame is stepped after this, so the rects read below have to follow the parent's new size
    // at once.
    panel->SetSizeDelta({600, 500});

    EXPECT_EQ(fill->rect().size(), (Vector2{580, 480}));
    EXPECT_EQ(badge->anchoredPosition(), (Vector2{-15, -15}));
    // The badge keeps to the fill's top-right corner as it grows: 290 - 15 across, 240 - 15 up.
    EXPECT_EQ(Vector2(badge->localPosition()), (Vector2{275, 225}));
}

TEST_F(AnchoredPlace, AMoveWithoutKeepingTheWorldPlaceKeepsTheAnchoredValues) {
    RectTransform* left = Rt(Panel("Left", {-200, 0}, {200, 200}));
    RectTransform* right = Rt(Panel("Right", {200, 0}, {300, 100}));
    // With the pivot on its bottom-left corner, the right panel's own space runs 0..300 by 0..100.
    right->SetPivot({0, 0});
    RectTransform* item = Rt(GameObject::Create<RectTransform>("Item", left));
    item->SetAnchorMin({0, 1});
    item->SetAnchorMax({0, 1});
    item->SetAnchoredPosition({10, -10});

    // `false` keeps the anchored values and lets the world place change: anchor (0, 1) is now
    // local (0, 100), and (10, -10) from there gives (10, 90).
    item->SetParent(right, false);
    EXPECT_EQ(item->anchoredPosition(), (Vector2{10, -10}));
    EXPECT_EQ(Vector2(item->localPosition()), (Vector2{10, 90}));  // the right panel's top-left is (0, 100)

    Vector3 world = item->position();
    // `true` does the reverse: the world position stays, whatever the anchored values must become
    // for that.
    item->SetParent(left, true);
    EXPECT_EQ(item->position(), world);
}

struct RoundTripCase {
    const char* name;
    // Chooses between an overlay canvas, where the camera passed on is null, and a canvas drawn by
    // a camera.
    bool throughCamera;
};

class ScreenPoints : public UiFixture, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(ScreenPoints, ScreenPointToLocalPointInRectangleUndoesLocalToScreen) {
    engine::Camera* camera = nullptr;
    if (GetParam().throughCamera) {
        GameObject* eye = GameObject::Create("UI Camera");
        // The camera looks along z from -10 and the plane distance is 10, which puts the canvas
        // plane at z = 0. Its x and y are not zero, so a conversion that left out the camera's
        // place would fail.
        eye->transform()->SetPosition({3.0f, -2.0f, -10.0f});
        camera = eye->AddComponent<engine::Camera>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(10.0f);
    }
    canvas->SetScaleFactor(2.0f);
    RectTransform* rect = Rt(Panel("Turned", {40, -70}, {120, 80}));
    // A 120 x 80 rect with this pivot spans x -30..90 and y -60..20 in its own space; the points
    // below are chosen against those edges.
    rect->SetPivot({0.25f, 0.75f});
    rect->SetLocalEulerAngles({0, 0, 30});
    // Turned and scaled unevenly, so undoing the mapping takes the full inverse and not just a
    // shift.
    rect->SetLocalScale({1.5f, 0.5f, 1});
    StepFrames(1);

    // The pivot, the bottom-left corner, a point inside, one just inside the top-right corner, and
    // (95, 0), which is 5 past the right edge.
    for (Vector2 local :
         {Vector2{0, 0}, Vector2{-30, -60}, Vector2{55.5f, 12.25f}, Vector2{89, 19}, Vector2{95, 0}}) {
        Vector2 screen =
            engine::RectTransformUtility::WorldToScreenPoint(camera, rect->TransformPoint(local));
        Vector2 back;
        // Has to succeed for the point outside the rect too: the result says that the rect's plane
        // was hit, not that the point lies within the rect.
        ASSERT_TRUE(
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, back));
        EXPECT_NEAR(back.x, local.x, 1e-2f) << GetParam().name;
        EXPECT_NEAR(back.y, local.y, 1e-2f) << GetParam().name;
        // The containment test on screen must agree with the plain one in local space, for points
        // inside and outside alike.
        EXPECT_EQ(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screen, camera),
                  rect->rect().Contains(local))
            << GetParam().name << " " << local;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenPoints,
                         testing::Values(RoundTripCase{"overlay", false}, RoundTripCase{"camera", true}));

}  // namespace
}  // namespace uitest
