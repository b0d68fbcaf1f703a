#pragma once
#include "engine/input/RaycastResult.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;

// One pointer (a finger or a mouse button) as the event system tracks it from press to release,
// handed to every pointer handler. Positions are screen pixels from the bottom-left corner.
struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;  // the finger id for touches; -1, -2, -3 for the mouse's buttons
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;          // since the last event of this pointer
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    int clickCount = 0;             // presses on the same object less than 0.3 s apart count up
    float clickTime = 0.0f;         // unscaled time of the last press
    bool dragging = false;          // moved past the drag threshold since the press
    bool eligibleForClick = false;  // a release over the pressed object will click

    RaycastResult pointerCurrentRaycast;  // the top hit at the latest position
    RaycastResult pointerPressRaycast;    // the top hit when the press began
    Ref<GameObject> pointerPress;     // the object that took the press (down handler or else click handler)
    Ref<GameObject> rawPointerPress;  // the object hit by the press, handler or not
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    Ref<GameObject> lastPress;        // the press object of the previous press, for click counts

    // The camera of the object under the pointer now, and the one under it at the press; null for
    // a hit without a camera (a screen overlay canvas) or no hit.
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
