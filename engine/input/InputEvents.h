#pragma once
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// The raw input of one frame, queued by the backend (or a test) as it arrives and turned into
// Input state and pointer events by the input system at the frame's input phase.
//
// Positions are screen pixels with the origin at the bottom-left corner and y up: a backend whose
// window counts rows from the top flips them. Touches are told apart by finger id (0 and up), mouse
// buttons by number (0 primary, 1 secondary, 2 middle). A backend that also gets mouse events made
// up from touches drops those, or every tap would arrive twice.
class InputEvents {
public:
    enum class Type { TouchDown, TouchMove, TouchUp, MouseDown, MouseMove, MouseUp, Scroll, KeyDown, KeyUp };

    struct Event {
        Type type = Type::MouseMove;
        int id = 0;  // the finger or the mouse button
        Vector2 position;
        Vector2 scrollDelta;
        KeyCode key = KeyCode::None;
    };

    void TouchDown(int fingerId, Vector2 position) { Push({Type::TouchDown, fingerId, position, {}, {}}); }
    void TouchMove(int fingerId, Vector2 position) { Push({Type::TouchMove, fingerId, position, {}, {}}); }
    void TouchUp(int fingerId, Vector2 position) { Push({Type::TouchUp, fingerId, position, {}, {}}); }
    void MouseDown(int button, Vector2 position) { Push({Type::MouseDown, button, position, {}, {}}); }
    void MouseMove(Vector2 position) { Push({Type::MouseMove, 0, position, {}, {}}); }
    void MouseUp(int button, Vector2 position) { Push({Type::MouseUp, button, position, {}, {}}); }
    // A wheel turn at the mouse; y > 0 turns away from the player.
    void Scroll(Vector2 delta) { Push({Type::Scroll, 0, {}, delta, {}}); }
    void KeyDown(KeyCode key) { Push({Type::KeyDown, 0, {}, {}, key}); }
    void KeyUp(KeyCode key) { Push({Type::KeyUp, 0, {}, {}, key}); }

    // Moves the queued events, in arrival order, into `out` (emptied first) and leaves the queue empty;
    // the two buffers swap, so a steady stream of input allocates nothing.
    void TakeInto(std::vector<Event>& out);

private:
    void Push(const Event& event) { m_queue.push_back(event); }

    std::vector<Event> m_queue;
};

}  // namespace engine
