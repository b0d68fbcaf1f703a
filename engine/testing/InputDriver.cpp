/*
 * Turns test gestures into events on the world's input queue. The single steps only queue, while
 * the gestures built from them call back into the host to run frames, so the world must still
 * exist whenever one is used.
 */
#include "engine/testing/InputDriver.h"

#include <cassert>

#include "engine/input/InputSystem.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine::testing {

InputEvents& InputDriver::Events() {
    InputSystem* input = m_host.world().GetSystem<InputSystem>();
    assert(input && "the headless world has an input system");
    return input->events();
}

void InputDriver::PointerDown(Vector2 screen, int fingerId) {
    Events().TouchDown(fingerId, screen);
}

void InputDriver::PointerMove(Vector2 screen, int fingerId) {
    Events().TouchMove(fingerId, screen);
}

void InputDriver::PointerUp(Vector2 screen, int fingerId) {
    Events().TouchUp(fingerId, screen);
}

void InputDriver::KeyDown(KeyCode key) {
    Events().KeyDown(key);
}

void InputDriver::KeyUp(KeyCode key) {
    Events().KeyUp(key);
}

void InputDriver::Scroll(Vector2 screen, Vector2 delta) {
    // The scroll event carries only a delta, so the mouse position has to be queued ahead of it.
    Events().MouseMove(screen);
    Events().Scroll(delta);
}

void InputDriver::Tap(Vector2 screen, int fingerId) {
    PointerDown(screen, fingerId);
    m_host.StepFrames(1);
    PointerUp(screen, fingerId);
    m_host.StepFrames(1);
}

void InputDriver::Drag(Vector2 from, Vector2 to, int moves, int fingerId) {
    PointerDown(from, fingerId);
    m_host.StepFrames(1);
    for (int i = 1; i <= moves; ++i) {
        // Counting from 1 makes the last move land on `to`: 4 moves give the fractions 0.25, 0.5,
        // 0.75 and 1. With 0 moves the loop, and so the division, is skipped.
        PointerMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(moves)),
                    fingerId);
        m_host.StepFrames(1);
    }
    PointerUp(to, fingerId);
    m_host.StepFrames(1);
}

void InputDriver::PressBack() {
    KeyDown(KeyCode::Escape);
    KeyUp(KeyCode::Escape);
    m_host.StepFrames(1);
}

}  // namespace engine::testing
