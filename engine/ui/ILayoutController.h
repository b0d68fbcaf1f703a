#pragma once

namespace engine {

// Sets rects from layout sizes, top down: all widths first (SetLayoutHorizontal), then all heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
