/*
 * Keeps a flat list of rect and field pairs, added to without merging and combined only when
 * asked.
 */
#include "engine/ui/DrivenRectTransformTracker.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void DrivenRectTransformTracker::Add(RectTransform* rect, DrivenTransformProperties properties) {
    if (rect) m_driven.push_back({rect, properties});
}

// Entries for the same rect are joined: SizeDeltaX and SizeDeltaY added separately come back as
// SizeDelta.
DrivenTransformProperties DrivenRectTransformTracker::DrivenBy(const RectTransform* rect) const {
    DrivenTransformProperties properties = DrivenTransformProperties::None;
    for (const Driven& driven : m_driven)
        if (driven.rect.get() == rect) properties = properties | driven.properties;
    return properties;
}

}  // namespace engine
