/*
 * Resizes an object's own rect to the minimum or preferred size LayoutUtility reports for it, one
 * axis at a time. A changed fit mode only marks the rect for rebuild; the sizing itself happens in
 * the layout passes. Those must run horizontal first, because that pass empties the tracker both
 * axes share.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
    if (fit == m_horizontalFit) return;
    m_horizontalFit = fit;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
    if (fit == m_verticalFit) return;
    m_verticalFit = fit;
    SetDirty();
}

// Clearing here and not in the vertical pass keeps the width's entry while the height's is added.
void ContentSizeFitter::SetLayoutHorizontal() {
    m_tracker.Clear();
    FitAlongAxis(0);
}

void ContentSizeFitter::OnDisable() {
    m_tracker.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform* rect = rectTransform();
    FitMode fit = axis == 0 ? m_horizontalFit : m_verticalFit;
    // An unconstrained axis leaves before the tracker entry is made, so its size still belongs to
    // other code.
    if (!rect || fit == FitMode::Unconstrained) return;
    m_tracker.Add(rect,
                  axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                         : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
