/*
 * Checks how long key, button, touch and wheel states last, counted in frames. A watcher behaviour
 * samples the input in its Update and appends one string per frame, and the tests compare that
 * list with a hand-written sequence. The watcher is installed before the first step, so the first
 * entry belongs to the first frame.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/testing/WorldTest.h"

namespace inputtest {
namespace {

using engine::Input;
using engine::KeyCode;

// Writes, in every Update, what `read` makes of the input of that frame.
class FrameWatcher : public engine::Behaviour {
public:
    // The list belongs to the caller and is only pointed to, while the reader function is moved in
    // and kept.
    FrameWatcher(std::vector<std::string>* frames, std::function<std::string()> read)
        : m_frames(frames), m_read(std::move(read)) {}

private:
    void Update() override { m_frames->push_back(m_read()); }

    std::vector<std::string>* m_frames;
    std::function<std::string()> m_read;
};

// Writes one character per flag in the order given, so {true, false, true} becomes "101".
std::string Flags(std::initializer_list<bool> flags) {
    std::string s;
    for (bool f : flags)
        s += f ? '1' : '0';
    return s;
}

class InputState : public engine::testing::WorldTest {
protected:
    void Watch(std::function<std::string()> read) {
        engine::GameObject::Create("Watcher")->AddComponent<FrameWatcher>(&frames, std::move(read));
    }

    std::vector<std::string> frames;
};

// Each frame reads "down up held" of the back key.
TEST_F(InputState, TheBackKeyIsPressedForExactlyOneFrame) {
    Watch([] {
        return Flags({Input::GetKeyDown(KeyCode::Escape), Input::GetKeyUp(KeyCode::Escape),
                      Input::GetKey(KeyCode::Escape)});
    });
    StepFrames(1);
    // PressBack runs a frame itself: the steps written here make six, and the seventh entry is its
    // "110", where down and up are both set but the key is not held. The later separate press
    // reads "101", then "001" while held, then "010" on release.
    input().PressBack();
    StepFrames(1);
    input().KeyDown(KeyCode::Escape);
    StepFrames(2);
    input().KeyUp(KeyCode::Escape);
    StepFrames(2);

    EXPECT_EQ(frames, (std::vector<std::string>{"000", "110", "000", "101", "001", "010", "000"}));
}

// Each frame reads "down up held" of the primary button, then the touch count.
TEST_F(InputState, TouchesHoldThePrimaryButtonUntilTheLastFingerLifts) {
    Watch([] {
        return Flags({Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetMouseButton(0),
                      Input::GetMouseButton(1)}) +
               std::to_string(Input::touchCount());
    });
    input().PointerDown({10.0f, 20.0f}, 0);
    StepFrames(1);
    input().PointerDown({30.0f, 40.0f}, 1);
    StepFrames(1);
    input().PointerUp({10.0f, 20.0f}, 0);
    StepFrames(1);
    // Finger 1 is still down, but the position is that of finger 0, which was the last to report.
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(10.0f, 20.0f, 0.0f));
    input().PointerUp({35.0f, 45.0f}, 1);
    StepFrames(2);

    // The digits are down, up, held, secondary button and touch count. The second finger raises
    // the count to 2 without a new press, and the release comes only in frame 4, when the count
    // reaches 0.
    EXPECT_EQ(frames, (std::vector<std::string>{"10101", "00102", "00101", "01000", "00000"}));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(35.0f, 45.0f, 0.0f));
}

TEST_F(InputState, TheWheelTurnLastsOneFrame) {
    input().Scroll({5.0f, 6.0f}, {0.0f, 2.0f});
    StepFrames(1);
    // Scrolling also moves the mouse to the given point; the turn is cleared by the next frame,
    // while the position would stay.
    EXPECT_EQ(Input::mouseScrollDelta(), engine::Vector2(0.0f, 2.0f));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(5.0f, 6.0f, 0.0f));
    StepFrames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), engine::Vector2::zero());
}

}  // namespace
}  // namespace inputtest
