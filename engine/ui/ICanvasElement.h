#pragma once
#include "engine/ui/CanvasUpdate.h"

namespace engine {

// Something rebuilt by the canvas update: registered with CanvasUpdateRegistry, it gets Rebuild for
// each pass of the next update, then LayoutComplete once they have all run.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual void LayoutComplete() {}
};

}  // namespace engine
