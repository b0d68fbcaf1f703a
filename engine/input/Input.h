#pragma once
#include "engine/input/InputEvents.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace engine {

// What the keys, the mouse and the touches did in this frame, read by game code. The input
// system rebuilds it at the input phase of each frame, before Update; a key pressed and released
// within one frame reads as down and up in that frame, and as held in none.
//
// Touches stand in for the primary mouse button, as on a phone: button 0 is held while the mouse's
// primary button or any finger is down, and mousePosition follows the latest touch too.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // 0 primary, 1 secondary, 2 middle; other numbers read as never pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels from the bottom-left corner; z is 0.
    static Vector3 mousePosition();
    // The wheel's turn in this frame.
    static Vector2 mouseScrollDelta();
    // Fingers on the screen now.
    static int touchCount();

private:
    friend class InputSystem;

    static void Reset();
    // Forgets this frame's downs, ups and wheel turn; what is held stays held.
    static void BeginFrame();
    static void Apply(const InputEvents::Event& event);
};

}  // namespace engine
