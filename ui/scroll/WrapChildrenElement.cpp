/*
 * Measures the children's rects along one axis at a time and stores the span as both minimum and
 * preferred size. Both layout passes share ChildExtent and differ only in the axis and the setters
 * they use.
 */
#include "ui/scroll/WrapChildrenElement.h"

#include <algorithm>
#include <limits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

namespace KelvoGame {

void WrapChildrenElement::CalculateLayoutInputHorizontal() {
    const float width = ChildExtent(0);
    // Only the missing-children result is negative; an extent of 0 is a real size and is stored.
    if (width < 0.0f) return;
    SetMinWidth(width);
    SetPreferredWidth(width);
}

void WrapChildrenElement::CalculateLayoutInputVertical() {
    const float height = ChildExtent(1);
    if (height < 0.0f) return;
    SetMinHeight(height);
    SetPreferredHeight(height);
}

float WrapChildrenElement::ChildExtent(int axis) const {
    const engine::RectTransform* self = rectTransform();
    if (!self || self->childRects().empty()) return -1.0f;
    float low = std::numeric_limits<float>::max();
    // lowest() is needed because min() of a float is its smallest positive value, which would hide
    // edges below 0.
    float high = std::numeric_limits<float>::lowest();
    for (const engine::RectTransform* child : self->childRects()) {
        const float size = engine::AxisOf(child->rect().size(), axis);
        // The pivot's share of the size leads back to the low edge: position 30, size 100 and
        // pivot 0.5 give -20, and so a high edge of 80.
        const float start =
            engine::AxisOf(child->anchoredPosition(), axis) - size * engine::AxisOf(child->pivot(), axis);
        low = std::min(low, start);
        high = std::max(high, start + size);
    }
    return high - low;
}

}  // namespace KelvoGame
