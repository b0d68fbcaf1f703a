#include "engine/ui/RectMask2D.h"

#include <algorithm>
#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

Rect ScreenBounds(const RectTransform& rect, const Camera* camera) {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    Vector2 low = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        low = Vector2::Min(low, p);
        high = Vector2::Max(high, p);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Rect Intersection(const Rect& a, const Rect& b) {
    float xMin = std::max(a.xMin(), b.xMin());
    float yMin = std::max(a.yMin(), b.yMin());
    // Rects that do not meet leave an empty one rather than one of negative size.
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(a.xMax(), b.xMax())),
                            std::max(yMin, std::min(a.yMax(), b.yMax())));
}

}  // namespace

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    return !isActiveAndEnabled() ||
           RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

std::optional<Rect> RectMask2D::ClipRect(const GameObject& object, const Camera* camera) {
    std::optional<Rect> clip;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const GameObject* at = t->gameObject();
        for (std::size_t i = 0; i < at->componentCount(); ++i) {
            auto* mask = dynamic_cast<const RectMask2D*>(at->GetComponentAt(i));
            if (!mask || !mask->isActiveAndEnabled() || !mask->rectTransform()) continue;
            Rect bounds = ScreenBounds(*mask->rectTransform(), camera);
            clip = clip ? Intersection(*clip, bounds) : bounds;
        }
    }
    return clip;
}

}  // namespace engine
