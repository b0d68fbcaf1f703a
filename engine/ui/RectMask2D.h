#pragma once
#include <optional>

#include "engine/math/Rect.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class GameObject;

// Cuts what lies below it to its rect: the graphics draw only inside it and take the pointer only
// there. Masks nest: the visible part is where all of them overlap.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // The screen rect the enabled masks at and above `object` leave visible, seen through `camera`;
    // none when no mask is there. Masks turned on the screen cut by their screen bounds.
    static std::optional<Rect> ClipRect(const GameObject& object, const Camera* camera);
};

}  // namespace engine
