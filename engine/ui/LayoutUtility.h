#pragma once

namespace engine {

class ILayoutElement;
class RectTransform;

// The layout sizes of a rect from the layout elements on its object (see ILayoutElement): enabled
// elements only, the highest priority with an opinion winning, the largest value among equals. The
// preferred size is never below the minimum. `axis` is 0 for width, 1 for height.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    using Property = float (ILayoutElement::*)() const;
    // The value of `property` by the rule above, `defaultValue` when no element has an opinion.
    static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue);
};

}  // namespace engine
