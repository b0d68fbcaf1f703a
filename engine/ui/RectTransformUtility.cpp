/*
 * Converts by casting a ray from a screen point onto the rect's plane, then taking the hit into
 * local space, where the containment test is a plain rectangle check even for a turned or scaled
 * rect. The three point tests build on one another, so a missed plane fails them all. The opposite
 * direction projects the world corners and bounds them.
 */
#include "engine/ui/RectTransformUtility.h"

#include <array>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    // Set first, so a failed call leaves zero in the output and not an old point.
    worldPoint = Vector3::zero();
    if (!rect) return false;
    // Orthographic: every ray runs along the camera's forward axis, from the camera's plane.
    Vector3 origin = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f})
                            : Vector3{screenPoint.x, screenPoint.y, 0.0f};
    Vector3 direction = camera ? camera->transform()->forward() : Vector3::forward();
    Vector3 normal = rect->forward();
    float along = Vector3::Dot(direction, normal);
    // Nearly parallel to the plane: the division below would blow up.
    if (std::fabs(along) < 1e-6f) return false;
    // Steps along the ray to the plane: from z 0 looking along +z at a plane facing z at 10, this
    // is 10 / 1 = 10.
    float distance = Vector3::Dot(rect->position() - origin, normal) / along;
    // Without a camera there is no behind, so an overlay rect at a negative z can still be hit.
    if (camera && distance < 0.0f) return false;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = rect->InverseTransformPoint(world);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return camera ? Vector2(camera->WorldToScreenPoint(worldPoint)) : Vector2(worldPoint);
}

Rect RectTransformUtility::ScreenRectOf(const RectTransform* rect, const Camera* camera) {
    if (!rect) return {};
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // Starts from a real corner; starting from zero would stretch the bounds to the screen's
    // origin.
    Vector2 low = WorldToScreenPoint(camera, corners[0]);
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        Vector2 p = WorldToScreenPoint(camera, corner);
        low = Vector2::Min(low, p);
        high = Vector2::Max(high, p);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

}  // namespace engine
