#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/DrivenTransformProperties.h"

namespace engine {

class RectTransform;

// What one layout controller drives: which fields of which rects it sets, so that other code can
// tell them from fields it owns. A controller clears it before each layout pass and adds as it sets.
class DrivenRectTransformTracker {
public:
    void Add(RectTransform* rect, DrivenTransformProperties properties);
    void Clear() { m_driven.clear(); }
    // The fields of `rect` this tracker drives; None for a rect it does not know.
    DrivenTransformProperties DrivenBy(const RectTransform* rect) const;

private:
    struct Driven {
        Ref<RectTransform> rect;
        DrivenTransformProperties properties;
    };
    std::vector<Driven> m_driven;
};

}  // namespace engine
