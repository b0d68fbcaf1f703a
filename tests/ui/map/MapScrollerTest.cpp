/*
 * Drives the map scroller with finger drags and direct position calls, and checks where the map
 * ends up against the view. Tests that use MakeMap begin with the map's bottom on the view's
 * bottom, and Drag then moves the finger frame by frame. Positions are world units with the camera
 * at the origin, so the view's lower edge is at -viewHeight / 2 and a negative y movement brings
 * the map's upper part into view.
 */
#include <gtest/gtest.h>

#include "CaseName.h"

#include "MapFixture.h"
#include "ui/scroll/CustomScrollRect.h"

namespace maptest {
namespace {

using engine::Vector2;

// The camera, map and scroller stay null until a test calls MakeMap with its own size.
class MapScrolling : public MapFixture {};

TEST_F(MapScrolling, TheCameraShowsTheMapsWidthAndTheViewMatchesIt) {
    MakeMap(512, 40.96f);
    // The orthographic size is half the view's height: 5.12 / 0.5625 = 9.10 high, so about 4.55.
    EXPECT_NEAR(camera->orthographicSize(), 5.12f / (720.0f / 1280.0f) * 0.5f, 1e-4f);
    EXPECT_NEAR(scroller->m_viewBounds.size().x, 5.12f, 1e-4f);
    EXPECT_NEAR(viewHeight, 2.0f * camera->orthographicSize(), 1e-4f);
}

TEST_F(MapScrolling, TheMapFollowsTheFingerAndGlidesOnAfterARelease) {
    MakeMap(512, 40.96f);
    // The finger goes from 2 up to 2.2 to pass the drag threshold, then down to 0.2. Those first
    // 0.2 units do not move the map, so it ends exactly 2 lower.
    Drag({0, 2}, {0, -2}, 8, false);  // down, slowly: the map shows more of its upper part
    EXPECT_NEAR(MapY(), -viewHeight / 2.0f - 2.0f, 1e-3f) << "one to one";
    input().PointerUp(ScreenOf({0, 0.2f}));
    StepFrames(1);

    // One unit a frame, against a quarter in the drag before, so the release leaves a clear speed.
    Drag({0, 2}, {0, -4}, 4);  // down, quickly
    const float releasedAt = MapY();
    EXPECT_LT(scroller->velocity().y, -20.0f);
    StepFrames(30);
    EXPECT_LT(MapY(), releasedAt - 1.0f);
    EXPECT_TRUE(StepUntil([&] { return scroller->velocity() == Vector2::zero(); }, 600));
}

struct LimitCase {
    const char* name;
    bool atTop;     // the map starts with its top on the view's top
    float fingerY;  // world units the finger moves
};

// Runs the same pull at either end; atTop picks the edge that is measured.
class MapLimits : public MapFixture, public testing::WithParamInterface<LimitCase> {};

TEST_P(MapLimits, AnEndShowsNoMoreThanItsAllowanceLets) {
    const LimitCase& c = GetParam();
    MakeMap(512, 40.96f, 1.0f, 1.0f);
    // A whole map height is more than can be scrolled, so this is cut where the two top edges
    // meet.
    if (c.atTop) scroller->SetVerticalNormalizedPosition(1.0f);
    StepFrames(1);
    // What the view shows for a pull of 2 units. The pulls of 4 go well past that and would show
    // more if the stretch had no cap.
    const float limit = KelvoGame::CustomScrollRect::RubberDelta(2.0f, viewHeight);
    Drag({0, 0}, {0, c.fingerY}, 8, false);
    const float past = c.atTop ? TopBelowView() : BottomAboveView();
    EXPECT_GT(past, 0.1f) << c.name;
    EXPECT_LE(past, limit + 1e-3f) << c.name;
    input().PointerUp(ScreenOf({0, 0}));
    StepFrames(60);
    EXPECT_NEAR(c.atTop ? TopBelowView() : BottomAboveView(), 0.0f, 1e-3f) << c.name;
}

// At the top a downward pull (negative) opens the gap, at the bottom an upward one. The short pull
// of 1.5 stays under the 2 units of the limit.
INSTANTIATE_TEST_SUITE_P(Ends, MapLimits,
                         testing::Values(LimitCase{"top end, a short pull", true, -1.5f},
                                         LimitCase{"top end, a long pull", true, -4.0f},
                                         LimitCase{"bottom end, a long pull", false, 4.0f}),
                         kelvotest::CaseName());

TEST_F(MapScrolling, ASidewaysDragSpringsBackToTheCentre) {
    MakeMap(512, 40.96f);
    Drag({0, 0}, {1.5f, 0}, 4, false);
    // The map is just as wide as the view, so a sideways move is past an edge from the start and
    // follows the finger only in part.
    EXPECT_GT(MapX(), 0.2f);
    EXPECT_LT(MapX(), 1.5f);
    input().PointerUp(ScreenOf({1.5f, 0.2f}));
    StepFrames(60);
    EXPECT_NEAR(MapX(), 0.0f, 1e-3f);
}

TEST_F(MapScrolling, TheNormalisedSetterCountsInWholeMapHeights) {
    // 562.5 pixels wide on a 9:16 screen: a view 10 units high; the map is 30.
    MakeMap(562.5f, 30.0f);
    ASSERT_NEAR(viewHeight, 10.0f, 1e-3f);
    scroller->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(-viewHeight / 2.0f - MapY(), 15.0f, 1e-3f) << "the view's lower edge 15 above the map's";
    // The getter divides by the hidden part, 30 - 10 = 20, so 15 reads as 0.75. Passing a value
    // from the getter back to the setter would therefore move the map.
    EXPECT_NEAR(scroller->verticalNormalizedPosition(), 0.75f, 1e-4f);
    // Asks for 0.9 x 30 = 27, but only 20 units can be scrolled.
    scroller->SetVerticalNormalizedPosition(0.9f);
    EXPECT_NEAR(-viewHeight / 2.0f - MapY(), 20.0f, 1e-3f) << "cut at the top end";
    EXPECT_NEAR(scroller->verticalNormalizedPosition(), 1.0f, 1e-4f);

    // A place it has already keeps a glide going.
    scroller->SetVelocity({0, 3});
    scroller->SetVerticalNormalizedPosition(0.9f);
    EXPECT_FLOAT_EQ(scroller->velocity().y, 3.0f);

    // The visible part is published in map coordinates.
    scroller->SetVerticalNormalizedPosition(0.2f);
    // No frame is stepped since the call, so the setter itself updates these bounds: 0.2 x 30 = 6,
    // up to 6 + 10 = 16.
    EXPECT_NEAR(map->m_visibleBounds.min().y, 6.0f, 1e-3f);
    EXPECT_NEAR(map->m_visibleBounds.max().y, 16.0f, 1e-3f);
    EXPECT_NEAR(map->m_visibleBounds.size().x, 5.625f, 1e-3f);
}

TEST_F(MapScrolling, AMapShorterThanTheViewHangsFromTheTop) {
    MakeMap(512, 4.0f);
    // With 4 units of map in a view of 9.1 there is nothing to scroll, so the value makes no
    // difference.
    for (float value : {0.0f, 0.5f, 1.0f}) {
        scroller->SetVerticalNormalizedPosition(value);
        EXPECT_NEAR(TopBelowView(), 0.0f, 1e-3f) << value;
    }
}

TEST_F(MapScrolling, AMissingCameraIsLogged) {
    // Built by hand because MakeMap gives the manager a camera.
    engine::GameObject* scrollerObject = engine::GameObject::Create("Map Scroller");
    map =
        engine::GameObject::Create("Map", scrollerObject->transform())->AddComponent<KelvoGame::MapContent>();
    scroller = scrollerObject->AddComponent<KelvoGame::MapScroller>();
    scroller->m_mapContent = map;
    auto* manager = engine::GameObject::Create("Map Manager")->AddComponent<KelvoGame::MapManager>();
    manager->m_mapScroller = scroller;
    StepFrames(3);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "MapManager"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "MapScroller"));
}

}  // namespace
}  // namespace maptest
