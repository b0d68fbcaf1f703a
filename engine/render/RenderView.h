#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

// What one orthographic camera looks at in a frame, as the draw list and the backends need it: each
// enabled camera gives one per frame; the screen overlay (UI drawn over every camera) has one in pixels.
struct RenderView {
    Vector3 position;                   // the camera's world position; it looks along +z
    float orthographicSize = 5.0f;      // half the visible height in world units
    float aspect = 1.0f;                // visible width / height
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport on the screen, (0, 0) its bottom-left
    float depth = 0.0f;                 // lower depths draw first
    float nearClipPlane = 0.3f;         // it sees what lies from this far in front of it
    float farClipPlane = 1000.0f;       // up to this far
    int cullingMask = -1;               // the object layers it draws
    Color backgroundColor = Color::black();
    bool clear = true;  // fill the viewport with the background first
    int cameraId = 0;   // the camera's instance id; 0 for the screen overlay

    // The world rectangle the view shows.
    Rect WorldRect() const {
        const float halfHeight = orthographicSize;
        const float halfWidth = orthographicSize * aspect;
        return {position.x - halfWidth, position.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
    }
};

}  // namespace engine
