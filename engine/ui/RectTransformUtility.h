#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Points between the screen and UI rects. `camera` is the one the rect's canvas is seen through:
// null for a screen overlay canvas, whose world units are screen pixels. Screen points are pixels
// from the bottom-left corner.
class RectTransformUtility {
public:
    // Where the pointer's ray meets the rect's plane; false when it runs along the plane, or meets
    // it behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rect's local space (the pivot is the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The smallest screen rect holding the rect's corners; empty for none.
    static Rect ScreenRectOf(const RectTransform* rect, const Camera* camera);
};

}  // namespace engine
