#pragma once
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

// Cuts what lies below it to its rect: the graphics draw only inside it and take the pointer only
// there. Masks nest: the visible part is where all of them overlap. A mask turned on the screen
// cuts by its screen bounds.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine
