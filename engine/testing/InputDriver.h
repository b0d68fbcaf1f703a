#pragma once
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {
class InputEvents;
}

namespace engine::testing {

class HeadlessWorld;

// Plays a player's fingers and keys into a headless world through the queue the backend fills, so
// tests go through the same input system and event system as the game. Positions are screen
// pixels from the bottom-left corner. The single steps are queued for the next frame and run no
// frame; Tap, Drag and PressBack run the frames they take.
class InputDriver {
public:
    explicit InputDriver(HeadlessWorld& host) : m_host(host) {}

    void PointerDown(Vector2 screen, int fingerId = 0);
    void PointerMove(Vector2 screen, int fingerId = 0);
    void PointerUp(Vector2 screen, int fingerId = 0);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // The mouse moves to `screen` and its wheel turns by `delta`.
    void Scroll(Vector2 screen, Vector2 delta);

    // Down, a frame, up, a frame.
    void Tap(Vector2 screen, int fingerId = 0);
    // Down at `from` and a frame; then `moves` evenly spaced moves ending at `to`, a frame after each;
    // then up at `to` and a frame.
    void Drag(Vector2 from, Vector2 to, int moves, int fingerId = 0);
    // The back key goes down and up within one frame, which it runs.
    void PressBack();

private:
    InputEvents& Events();

    HeadlessWorld& m_host;
};

}  // namespace engine::testing
