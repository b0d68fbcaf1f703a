#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return std::max(GetMinSize(rect, axis),
                    GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight,
                                      0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight,
                             0.0f);
}

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
    if (!rect) return 0.0f;
    float value = defaultValue;
    int bestPriority = INT_MIN;
    const GameObject* object = rect->gameObject();
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->isActiveAndEnabled())
            continue;
        int priority = element->layoutPriority();
        float candidate = (element->*property)();
        if (priority < bestPriority || candidate < 0.0f) continue;
        if (priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
        } else {
            value = std::max(value, candidate);
        }
    }
    return value;
}

}  // namespace engine
