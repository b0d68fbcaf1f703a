/*
 * Draws UI images into a draw list and measures the result: the area and points its triangles
 * cover, the texture coordinates, the commands and their clip rects. Later tests drive toggles and
 * a scrollbar through their setters and through simulated taps and drags, and record the events
 * they raise. Properties are set before Draw is called, since the list shows the state at that
 * moment. Layout is written in canvas units about the centre, and Screen turns such a point into
 * the position that draw lists and input use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::UiDrawList;
using engine::Vector2;

// The triangles of a draw list, for measuring what a graphic covers.
struct Triangles {
    // Keeps a reference and copies nothing, so the draw list has to outlive this object.
    explicit Triangles(const UiDrawList& drawn) : list(drawn) {}

    // The absolute value makes the winding of a triangle irrelevant. Triangles that overlap are
    // counted twice, so a graphic that draws a spot more than once comes out too large.
    float Area() const {
        float area = 0.0f;
        Each([&](Vector2 a, Vector2 b, Vector2 c) { area += std::fabs(Cross(a, b, c)) * 0.5f; });
        return area;
    }
    // A point is outside a triangle when it lies left of one edge and right of another. Signs that
    // don't conflict mean inside, for either winding, and a zero, a point right on an edge, counts
    // as covered.
    bool Covers(Vector2 p) const {
        bool covered = false;
        Each([&](Vector2 a, Vector2 b, Vector2 c) {
            float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
            bool negative = d1 < 0 || d2 < 0 || d3 < 0;
            bool positive = d1 > 0 || d2 > 0 || d3 > 0;
            covered = covered || !(negative && positive);
        });
        return covered;
    }

private:
    // Twice the signed area of the triangle a, b, c: positive when they turn counter-clockwise
    // with y upwards, negative when clockwise, zero when they lie on one line.
    static float Cross(Vector2 a, Vector2 b, Vector2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }
    // Looks the corners up through the index list, three indices to a triangle, and hands their
    // positions to f.
    template <typename F>
    void Each(F f) const {
        const auto& v = list.vertices();
        const auto& i = list.indices();
        // Comparing k + 2 with the size, instead of subtracting 2 from it, keeps the unsigned
        // arithmetic from wrapping round on an empty list.
        for (std::size_t k = 0; k + 2 < i.size(); k += 3)
            f(v[i[k]].position, v[i[k + 1]].position, v[i[k + 2]].position);
    }
    const UiDrawList& list;
};

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // A plain int because each fill method has an origin enum of its own; the number has a meaning
    // only together with the method.
    int origin;
    bool clockwise;
    float amount;
    float area;      // of the 100 x 100 image
    // Not checked when the area is 0, because then no point is covered.
    Vector2 inside;  // image points from its bottom-left corner
    Vector2 outside;
};

class Filling : public UiFixture, public testing::WithParamInterface<FillCase> {};

TEST_P(Filling, AFilledImageCoversItsFillAmount) {
    const FillCase& c = GetParam();
    Image* image = ImagePanel("Fill", {0, 0}, {100, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    // The image is centred on the canvas, so (-50, -50) is its bottom-left corner. The points of a
    // case are added to it unscaled, which relies on a canvas unit being one screen unit here.
    Vector2 corner = Screen({-50, -50});

    Triangles covered(Draw());

    // The area alone can't tell which side was filled, so the two points below settle the origin
    // and the direction.
    EXPECT_NEAR(covered.Area(), c.area, 0.5f) << c.name;
    if (c.area > 0.0f) {
        EXPECT_TRUE(covered.Covers(corner + c.inside)) << c.name;
    }
    EXPECT_FALSE(covered.Covers(corner + c.outside)) << c.name;
}

// FillCase and SetFillOrigin take the origin as an int, hence the casts. The 360, 180 and 90
// constants belong to separate enums and must be paired with the radial method of the same angle.
constexpr int kLeft = static_cast<int>(Image::OriginHorizontal::Left);
constexpr int kRight = static_cast<int>(Image::OriginHorizontal::Right);
constexpr int kTop = static_cast<int>(Image::OriginVertical::Top);
constexpr int kBottom360 = static_cast<int>(Image::Origin360::Bottom);
constexpr int kTop360 = static_cast<int>(Image::Origin360::Top);
constexpr int kBottom180 = static_cast<int>(Image::Origin180::Bottom);
constexpr int kBottomLeft90 = static_cast<int>(Image::Origin90::BottomLeft);

// Clockwise from the bottom sweeps over the left side first, so half a turn covers (20, 80) and
// not (80, 20). An eighth is the triangle between the centre, the middle of the bottom edge and
// the bottom-left corner, 50 * 50 / 2 = 1250. The half fan turns about the middle of the bottom
// edge and starts on the left, so it fills the left half. The corner fans turn about the
// bottom-left corner, and half of one ends on the diagonal, leaving 5000 on either side of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Filling,
    testing::Values(
        FillCase{"horizontal from the left",
                 Image::FillMethod::Horizontal,
                 kLeft,
                 true,
                 0.25f,
                 2500,
                 {20, 50},
                 {30, 50}},
        FillCase{"horizontal from the right",
                 Image::FillMethod::Horizontal,
                 kRight,
                 true,
                 0.25f,
                 2500,
                 {80, 50},
                 {70, 50}},
        FillCase{
            "vertical from the top", Image::FillMethod::Vertical, kTop, true, 0.5f, 5000, {50, 60}, {50, 40}},
        FillCase{"half a turn clockwise from the bottom",
                 Image::FillMethod::Radial360,
                 kBottom360,
                 true,
                 0.5f,
                 5000,
                 {20, 80},
                 {80, 20}},
        FillCase{"half a turn the other way",
                 Image::FillMethod::Radial360,
                 kBottom360,
                 false,
                 0.5f,
                 5000,
                 {80, 20},
                 {20, 80}},
        FillCase{"a quarter clockwise from the top",
                 Image::FillMethod::Radial360,
                 kTop360,
                 true,
                 0.25f,
                 2500,
                 {75, 75},
                 {25, 75}},
        FillCase{"an eighth clockwise from the bottom",
                 Image::FillMethod::Radial360,
                 kBottom360,
                 true,
                 0.125f,
                 1250,
                 {30, 5},
                 {5, 30}},
        FillCase{"a half fan about the bottom edge",
                 Image::FillMethod::Radial180,
                 kBottom180,
                 true,
                 0.5f,
                 5000,
                 {10, 90},
                 {90, 90}},
        FillCase{"a corner fan, clockwise from the left edge",
                 Image::FillMethod::Radial90,
                 kBottomLeft90,
                 true,
                 0.5f,
                 5000,
                 {10, 90},
                 {90, 10}},
        FillCase{"a corner fan the other way",
                 Image::FillMethod::Radial90,
                 kBottomLeft90,
                 false,
                 0.5f,
                 5000,
                 {90, 10},
                 {10, 90}},
        FillCase{"nothing", Image::FillMethod::Radial360, kBottom360, true, 0.0f, 0, {50, 50}, {50, 50}},
        FillCase{"all", Image::FillMethod::Radial90, kBottomLeft90, true, 1.0f, 10000, {99, 99}, {101, 50}}));

class Images : public UiFixture {
protected:
    // A 64 x 32 texture whose right half (32 x 32) is the sprite.
    std::shared_ptr<engine::Sprite> HalfSprite() {
        texture = std::make_shared<engine::Texture>(64, 32);
        // Starting at pixel 32 of 64, the sprite spans u from 0.5 to 1, so a mix-up between sprite
        // and texture coordinates shows in the numbers.
        return engine::Sprite::Create(texture, Rect{32, 0, 32, 32});
    }
    // Null until HalfSprite has run, and replaced by each call. It is kept so that a test can
    // compare it with the texture a draw command names.
    std::shared_ptr<engine::Texture> texture;
};

TEST_F(Images, AFillCropsTheSpriteAlongWithTheRect) {
    Image* image = ImagePanel("Bar", {0, 0}, {200, 20});
    image->SetSprite(HalfSprite());
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);

    const UiDrawList& list = Draw();
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].texture, texture.get());
    float rightmostU = 0.0f;
    for (const UiDrawList::Vertex& v : list.vertices())
        rightmostU = std::max(rightmostU, v.uv.x);
    // The sprite's u runs from 0.5 to 1, and a quarter of that range ends at 0.625. An image that
    // squeezed the whole sprite into the filled part would reach 1.
    EXPECT_FLOAT_EQ(rightmostU, 0.5f + 0.25f * 0.5f);
}

TEST_F(Images, NativeSizeAndAspectFollowTheSprite) {
    Image* image = ImagePanel("Icon", {0, 0}, {300, 100});
    image->SetSprite(HalfSprite());
    // The square sprite fits into 300 x 100 as 100 x 100, from -50 to 50 across. That leaves (-60,
    // 0) inside the rect but outside the picture.
    image->SetPreserveAspect(true);
    Triangles covered(Draw());
    EXPECT_NEAR(covered.Area(), 100.0f * 100.0f, 0.5f);  // a square inside the wide rect, centred
    EXPECT_TRUE(covered.Covers(Screen({0, 0})));
    EXPECT_FALSE(covered.Covers(Screen({-60, 0})));

    image->SetNativeSize();
    EXPECT_EQ(Rt(image->gameObject())->rect().size(), (Vector2{32, 32}));
    canvas->SetReferencePixelsPerUnit(200);  // half a sprite pixel to a canvas unit
    // The new scale doesn't resize the rect by itself in this test; the native size is asked for
    // again, and 32 pixels now make 64 units.
    image->SetNativeSize();
    EXPECT_EQ(Rt(image->gameObject())->rect().size(), (Vector2{64, 64}));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 64.0f);
}

TEST_F(Images, ASlicedImageKeepsItsBorders) {
    auto sprite = HalfSprite();
    sprite->SetBorder({8, 8, 8, 8});
    Image* image = ImagePanel("Panel", {0, 0}, {200, 100});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);

    const UiDrawList& list = Draw();
    // Three columns by three rows make nine patches, each of two triangles with six indices.
    EXPECT_EQ(list.indices().size(), 9u * 6u);
    // The left column is the border's 8 units wide and shows the sprite's left 8 pixels.
    Vector2 corner = Screen({-100, -50});
    // The sprite starts at pixel 32, so its inner border edge is at pixel 40, u = 40/64. Position
    // and u must match on the same vertex: it is the pairing that shows the border is drawn
    // unstretched.
    bool foundInnerEdge = false;
    for (const UiDrawList::Vertex& v : list.vertices())
        if (std::fabs(v.position.x - (corner.x + 8)) < 1e-3f)
            foundInnerEdge = foundInnerEdge || std::fabs(v.uv.x - 40.0f / 64.0f) < 1e-5f;
    EXPECT_TRUE(foundInnerEdge);

    // Smaller than its borders, the borders shrink alike to meet in the middle.
    Rt(image->gameObject())->SetSizeDelta({8, 100});
    // Two borders of 8 don't fit into a width of 8, so each shrinks to 4. Borders that kept their
    // size would overlap or stick out and make the area larger than 800.
    EXPECT_NEAR(Triangles(Draw()).Area(), 8.0f * 100.0f, 0.5f);
    // The preferred width is the sum of the left and right borders, 8 + 8, and doesn't follow the
    // rect, which is 8 wide at this point.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 16.0f);
}

TEST_F(Images, GroupsFadeAndMasksClipWhatIsDrawn) {
    GameObject* panel = Panel("Panel", {0, 0}, {200, 200});
    auto* outer = panel->AddComponent<engine::CanvasGroup>();
    outer->SetAlpha(0.5f);
    panel->AddComponent<engine::RectMask2D>();
    Image* inside = ImagePanel("Inside", {0, 0}, {50, 50}, panel->transform());
    // The group's alpha multiplies the image's own: 0.5 * 0.8 = 0.4, which is expected in the
    // vertex colour below.
    inside->SetColor({1, 1, 1, 0.8f});
    ImagePanel("Outside", {300, 0}, {50, 50}, panel->transform());

    const UiDrawList& list = Draw();
    ASSERT_EQ(list.commands().size(), 1u);  // the outside image is wholly clipped away
    const UiDrawList::Command& command = list.commands()[0];
    // An assertion that stops the test, because the next line reads the optional's value.
    ASSERT_TRUE(command.clip.has_value());
    // The clip is the panel's rect in screen coordinates: its bottom-left corner at (-100, -100)
    // from the centre, and 200 each way.
    EXPECT_EQ(*command.clip, Rect(Screen({-100, -100}).x, Screen({-100, -100}).y, 200, 200));
    EXPECT_FLOAT_EQ(list.vertices()[0].color.a, 0.4f);

    // A group that has faded out entirely must add no command at all, not merely transparent
    // triangles.
    outer->SetAlpha(0.0f);
    EXPECT_TRUE(Draw().commands().empty());
}

TEST_F(Images, ToggleFiresOnEveryChangeFromCodeOrClick) {
    GameObject* box = ImagePanel("Box", {0, 0}, {40, 40})->gameObject();
    auto* toggle = box->AddComponent<engine::Toggle>();
    Image* mark = ImagePanel("Mark", {0, 0}, {30, 30}, box->transform());
    toggle->SetGraphic(mark);
    std::vector<bool> heard;
    toggle->onValueChanged().Subscribe(
        engine::Delegate<void(bool)>::FromCallable([&](bool on) { heard.push_back(on); }));
    // The toggle hides its graphic through the tint's alpha, so the mark stays an active object
    // while it can't be seen.
    EXPECT_FLOAT_EQ(mark->tint().a, 0.0f);  // off: no mark

    toggle->SetIsOn(true);
    toggle->SetIsOn(true);  // no change, no event
    // Switches off silently, which leaves the single true in the record and makes the tap below
    // turn the toggle on again.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_FALSE(toggle->isOn());

    // The mark lies over the middle of the box, so this tap also shows that a child on top doesn't
    // keep the click from the toggle.
    input().Tap(Screen({0, 0}));
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    // The event is expected straight after the tap, whereas the mark's alpha is checked six frames
    // later.
    StepFrames(6);
    EXPECT_FLOAT_EQ(mark->tint().a, 1.0f);
}

TEST_F(Images, TogglesInAGroupTakeTurns) {
    auto* group = Panel("Tabs", {0, 0}, {300, 40})->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> tabs;
    // Counts the events of each tab, whichever value they carry, so going on and being switched
    // off by the group each add one.
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        auto* tab =
            ImagePanel("Tab", {-100.0f + 100.0f * static_cast<float>(i), 0}, {90, 40}, group->transform())
                ->gameObject()
                ->AddComponent<engine::Toggle>();
        tab->SetGroup(group);
        // The index is captured by value, as each handler needs its own; the counters are captured
        // by reference and outlive the loop.
        tab->onValueChanged().Subscribe(
            engine::Delegate<void(bool)>::FromCallable([&changes, i](bool) { ++changes[i]; }));
        tabs.push_back(tab);
    }
    tabs[0]->SetIsOn(true);
    tabs[2]->SetIsOn(true);
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[2]->isOn());
    // Tab 0 went on and was then switched off by the group, 2 events; tab 1 was never touched; tab
    // 2 went on, 1 event.
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));

    tabs[2]->SetIsOn(false);  // the one that is on stays on
    EXPECT_TRUE(tabs[2]->isOn());
    // With switching off allowed, the very call that was just refused takes effect and the group
    // is left with no toggle on.
    group->SetAllowSwitchOff(true);
    tabs[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Images, AScrollbarHandleShowsAndTakesTheValue) {
    GameObject* bar = ImagePanel("Scrollbar", {0, 0}, {20, 400})->gameObject();
    GameObject* area = Panel("Sliding Area", {0, 0}, {0, 0}, bar->transform());
    // Anchors at opposite corners and a size of zero stretch the area over the whole bar, 20 x
    // 400, so the handle's anchors are fractions of the full track.
    Rt(area)->SetAnchorMin({0, 0});
    Rt(area)->SetAnchorMax({1, 1});
    Image* handle = ImagePanel("Handle", {0, 0}, {0, 0}, area->transform());
    auto* scrollbar = bar->AddComponent<engine::Scrollbar>();
    // Values grow upwards, so size and value show in the y of the handle's anchors while x spans
    // the full width from 0 to 1.
    scrollbar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    scrollbar->SetHandleRect(Rt(handle->gameObject()));
    scrollbar->SetSize(0.25f);
    std::vector<float> heard;
    scrollbar->onValueChanged().Subscribe(
        engine::Delegate<void(float)>::FromCallable([&](float v) { heard.push_back(v); }));

    // A handle of 0.25 leaves 0.75 to move in. Half of that puts its lower edge at 0.375 and its
    // upper edge at 0.375 + 0.25 = 0.625.
    scrollbar->SetValue(0.5f);
    // The handle is a quarter of the track, halfway along the other three quarters.
    EXPECT_EQ(Rt(handle->gameObject())->anchorMin(), (Vector2{0, 0.375f}));
    EXPECT_EQ(Rt(handle->gameObject())->anchorMax(), (Vector2{1, 0.625f}));
    EXPECT_EQ(heard, (std::vector<float>{0.5f}));

    // Dragging the handle by its middle to 150 units above the track's middle: its lower edge
    // then sits 150 + 200 - 50 = 300 along, the whole room of 300.
    input().Drag(Screen({0, 0}), Screen({0, 150}), 3);
    EXPECT_FLOAT_EQ(scrollbar->value(), 1.0f);
    // The drag moves in several steps and may report values on the way, so only the last one is
    // compared.
    EXPECT_EQ(heard.back(), 1.0f);
}

}  // namespace
}  // namespace uitest
