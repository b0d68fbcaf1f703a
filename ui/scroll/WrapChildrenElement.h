#pragma once
#include "engine/ui/LayoutElement.h"

namespace KelvoGame {

// A layout element as large as the span of its child rects: its minimum and preferred width run from
// the leftmost child edge to the rightmost, its height from the lowest to the highest. Without child
// rects it keeps the sizes it has.
class WrapChildrenElement : public engine::LayoutElement {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

private:
    // The children's span along `axis`, or a negative value without children.
    float ChildExtent(int axis) const;
};

}  // namespace KelvoGame
