/*
 * Answers size queries by asking each active layout element on the object in turn through a member
 * function pointer, so one resolver serves width and height. Nothing is cached: each query walks
 * the components again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace engine {

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return std::max(
        GetMinSize(rect, axis),
        GetLayoutProperty(
            rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
    if (!rect) return 0.0f;
    float value = defaultValue;
    // The lowest int, so the first element with an answer is taken over the default whatever its
    // priority.
    int bestPriority = INT_MIN;
    ForEachActiveComponent<const ILayoutElement>(*rect->gameObject(), [&](const ILayoutElement& element) {
        int priority = element.layoutPriority();
        float candidate = (element.*property)();
        // A negative value is no answer and leaves bestPriority alone: with -1 at priority 1 and
        // 30 at priority 0, the result is 30.
        if (priority < bestPriority || candidate < 0.0f) return;
        if (priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
        } else {
            value = std::max(value, candidate);
        }
    });
    return value;
}

}  // namespace engine
