#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// A component that can refuse the pointer to the graphics on its object and below it (a mask
// outside its rect, a canvas group that does not block raycasts).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
