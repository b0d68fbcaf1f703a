/*
 * Plays taps, drags, mouse clicks and wheel turns on box hit areas and checks which pointer events
 * come out, in what order and with what data. Each parameterised gesture gets the fixture as its
 * world and the box's centre in pixels, and drives input and frames itself. The recorder on the
 * box adds to the fixture's shared list, which is compared once the gesture is over. Two further
 * tests read the data stored with the events: positions, raycast results and click counts.
 */
#include <functional>
#include <string>
#include <vector>

#include "PointerFixture.h"

namespace inputtest {
namespace {

using engine::Vector2;
using engine::testing::InputDriver;
using Names = std::vector<std::string>;

// A gesture played at the screen point of the box's centre.
struct GestureCase {
    const char* name;
    // Has to step the frames its gesture needs, since the test adds none afterwards; Tap and Drag
    // do so on their own, while single pointer events need an explicit frame.
    std::function<void(engine::testing::HeadlessWorld&, Vector2 centre)> play;
    Names expected;
};

void PrintTo(const GestureCase& c, std::ostream* os) {
    *os << c.name;
}

class Gesture : public PointerFixture, public ::testing::WithParamInterface<GestureCase> {};

// One box at the origin, 128 pixels square on screen, hearing every pointer event.
TEST_P(Gesture, ReachesTheHandlersInOrder) {
    Listen<PointerRecorder>(Box("A", {0.0f, 0.0f, 0.0f}), "a");
    // The fixture itself is passed as the world, so the gesture acts on the same scene that holds
    // the box and the recorder.
    GetParam().play(*this, ScreenOf({0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(HeardNames(), GetParam().expected) << GetParam().name;
}

void Frame(engine::testing::HeadlessWorld& w) {
    w.StepFrames(1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gesture,
    ::testing::Values(
        GestureCase{"a tap presses, releases and clicks",
                    [](auto& w, Vector2 c) { w.input().Tap(c); },
                    {"a.Down", "a.PotentialDrag", "a.Up", "a.Click"}},
        GestureCase{"a move short of the threshold is no drag and still clicks",
                    [](auto& w, Vector2 c) {
                        // Three steps of 3 pixels each end 9 pixels from the press, just short of
                        // a drag.
                        w.input().Drag(c, c + Vector2{9.0f, 0.0f}, 3);
                    },
                    {"a.Down", "a.PotentialDrag", "a.Up", "a.Click"}},
        GestureCase{"a move to the threshold begins a drag, which cancels the click",
                    [](auto& w, Vector2 c) {
                        // Two steps of 10 pixels: the first already begins the drag, so both steps
                        // are heard as Drag. No Click follows the release.
                        w.input().Drag(c, c + Vector2{0.0f, 20.0f}, 2);
                    },
                    {"a.Down", "a.PotentialDrag", "a.BeginDrag", "a.Drag", "a.Drag", "a.Up", "a.EndDrag"}},
        GestureCase{"a press that leaves the box keeps dragging it and releases on it",
                    [](auto& w, Vector2 c) {
                        // The box reaches 64 pixels from its centre, so this single step of 300
                        // ends far outside it; the pressed object still gets the drag and the
                        // release.
                        w.input().Drag(c, c + Vector2{300.0f, 0.0f}, 1);
                    },
                    {"a.Down", "a.PotentialDrag", "a.BeginDrag", "a.Drag", "a.Up", "a.EndDrag"}},
        GestureCase{"moves within one frame reach the drag handler once, at the last position",
                    [](auto& w, Vector2 c) {
                        w.input().PointerDown(c);
                        Frame(w);
                        // Both moves are queued before the frame runs and are merged into one
                        // Drag. The release is at the same place, so it adds no further Drag.
                        w.input().PointerMove(c + Vector2{20.0f, 0.0f});
                        w.input().PointerMove(c + Vector2{40.0f, 0.0f});
                        Frame(w);
                        w.input().PointerUp(c + Vector2{40.0f, 0.0f});
                        Frame(w);
                    },
                    {"a.Down", "a.PotentialDrag", "a.BeginDrag", "a.Drag", "a.Up", "a.EndDrag"}},
        GestureCase{"a press and release within one frame is a tap",
                    [](auto& w, Vector2 c) {
                        // Both events wait for the same frame and must be handled in order;
                        // reading only the state at the frame's end would miss the press.
                        w.input().PointerDown(c);
                        w.input().PointerUp(c);
                        Frame(w);
                    },
                    {"a.Down", "a.PotentialDrag", "a.Up", "a.Click"}},
        GestureCase{"the mouse's buttons press, drag and release like fingers, each on its own",
                    [](auto& w, Vector2 c) {
                        // The `template` keyword is required because `w` has a deduced type, so
                        // the compiler cannot know that GetSystem is a template.
                        engine::InputEvents& mouse =
                            w.world().template GetSystem<engine::InputSystem>()->events();
                        mouse.MouseMove(c);
                        mouse.MouseDown(0, c);
                        mouse.MouseDown(1, c);
                        // One move starts a drag for both held buttons, which gives two BeginDrag
                        // and Drag pairs. Button 1 then ends its own drag, and the next frame's
                        // Drag, Up and EndDrag belong to button 0. That button is released exactly
                        // where it was pressed, yet no click follows, because it had been
                        // dragging.
                        mouse.MouseMove(c + Vector2{30.0f, 0.0f});
                        mouse.MouseUp(1, c + Vector2{30.0f, 0.0f});
                        Frame(w);
                        mouse.MouseMove(c);
                        mouse.MouseUp(0, c);
                        Frame(w);
                    },
                    {"a.Down", "a.PotentialDrag", "a.Down", "a.PotentialDrag", "a.BeginDrag", "a.Drag",
                     "a.BeginDrag", "a.Drag", "a.Up", "a.EndDrag", "a.Drag", "a.Up", "a.EndDrag"}},
        GestureCase{"the wheel scrolls what is under the mouse",
                    [](auto& w, Vector2 c) {
                        w.input().Scroll(c, {0.0f, 1.0f});
                        Frame(w);
                    },
                    {"a.Scroll"}},
        GestureCase{"a tap beside the box reaches nothing",
                    [](auto& w, Vector2 c) {
                        // The box's edge is 64 pixels from the centre, so 65 is the first whole
                        // pixel beyond it.
                        w.input().Tap(c + Vector2{65.0f, 0.0f});
                    },
                    {}}));

TEST_F(PointerFixture, TheEventDataTellsWhereAndThroughWhichCamera) {
    engine::GameObject* a = Box("A", {1.0f, 2.0f, 0.0f});
    Listen<PointerRecorder>(a, "a");
    Vector2 press = ScreenOf({1.0f, 2.0f, 0.0f});
    // The move of (30, -40) is split into two steps, so the last Drag carries the final position
    // but a delta of only (15, -20).
    input().Drag(press, press + Vector2{30.0f, -40.0f}, 2);

    const Heard* drag = Last("a.Drag");
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->data.position, press + Vector2(30.0f, -40.0f));
    EXPECT_EQ(drag->data.delta, Vector2(15.0f, -20.0f));
    EXPECT_EQ(drag->data.pressPosition, press);
    EXPECT_TRUE(drag->data.dragging);
    EXPECT_EQ(drag->data.pointerId, 0);
    EXPECT_EQ(drag->data.button, engine::PointerEventData::InputButton::Left);
    EXPECT_EQ(drag->data.pressEventCamera(), camera);
    EXPECT_EQ(drag->data.pointerPressRaycast.gameObject, a);
    // The press hit lies on the box's plane at z = 0, which is 10 units from the camera at z =
    // -10.
    EXPECT_EQ(drag->data.pointerPressRaycast.worldPosition, engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_FLOAT_EQ(drag->data.pointerPressRaycast.distance, 10.0f);
    EXPECT_EQ(drag->data.pointerDrag, a);

    // Each recorded event holds its own copy of the data, so the Down entry still shows the state
    // before the drag.
    const Heard* down = Last("a.Down");
    ASSERT_NE(down, nullptr);
    EXPECT_FALSE(down->data.dragging);
    EXPECT_EQ(down->data.delta, Vector2::zero());
}

TEST_F(PointerFixture, QuickTapsOnOneObjectCountClicks) {
    Listen<PointerRecorder>(Box("A", {0.0f, 0.0f, 0.0f}), "a");
    Vector2 centre = ScreenOf({0.0f, 0.0f, 0.0f});
    std::vector<int> counts;
    for (int i = 0; i < 2; ++i) {
        input().Tap(centre);
        // Tap has already run its frames, so the last Click in the list is the one just made. The
        // second tap follows at once and counts 2.
        counts.push_back(Last("a.Click")->data.clickCount);
    }
    StepFrames(30);  // half a second: the next tap starts a new count
    input().Tap(centre);
    counts.push_back(Last("a.Click")->data.clickCount);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

}  // namespace
}  // namespace inputtest
