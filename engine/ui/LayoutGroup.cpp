/*
 * Gives layout groups their shared state: the list of children to lay out, the totals per axis,
 * and the tracker of properties the group drives. The horizontal calculation refills the list and
 * releases the tracker, so it must come before anything that reads the children. Derived groups
 * then store totals through SetLayoutInputForAxis and place children through SetChildAlongAxis,
 * which records what it drives. Changes to the group end in a rebuild mark.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ILayoutIgnorer.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/VectorAxis.h"

namespace engine {
namespace {

bool IgnoresLayout(const GameObject& object) {
    // A child without any ignorer takes part in the layout.
    bool ignores = false;
    ForEachActiveComponent<const ILayoutIgnorer>(object, [&](const ILayoutIgnorer& ignorer) {
        ignores = ignorer.ignoreLayout();
        return !ignores;
    });
    return ignores;
}

}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    if (RectTransform* self = rectTransform()) {
        for (RectTransform* child : self->childRects())
            if (child->gameObject()->activeInHierarchy() && !IgnoresLayout(*child->gameObject()))
                m_rectChildren.push_back(child);
    }
    // Lets go of children driven by the last layout, including those no longer in the list;
    // placing them records them anew.
    m_tracker.Clear();
}

float LayoutGroup::GetTotalMinSize(int axis) const {
    return AxisOf(m_totalMinSize, axis);
}

float LayoutGroup::GetTotalPreferredSize(int axis) const {
    return AxisOf(m_totalPreferredSize, axis);
}

float LayoutGroup::GetTotalFlexibleSize(int axis) const {
    return AxisOf(m_totalFlexibleSize, axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    SetAxis(m_totalMinSize, axis, totalMin);
    SetAxis(m_totalPreferredSize, axis, totalPreferred);
    SetAxis(m_totalFlexibleSize, axis, totalFlexible);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int anchor = static_cast<int>(m_childAlignment);  // rows of three: upper, middle, lower
    // Anchor 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float padding = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    float available = AxisOf(rectTransform()->rect().size(), axis);
    // With 200 available, 100 required and padding 20 in total, 80 is left; centred after a left
    // padding of 10, the content starts at 50. A negative surplus moves a centred start back, so
    // the overflow is shared by both sides.
    float surplus = available - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? m_padding.left : m_padding.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::Anchor(RectTransform* rect, int axis) {
    // Counted from the top-left corner of the parent: x from its left edge, y down from its top.
    m_tracker.Add(rect, axis == 0
                            ? DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMaxX |
                                  DrivenTransformProperties::AnchoredPositionX
                            : DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxY |
                                  DrivenTransformProperties::AnchoredPositionY);
    // Both anchors meet at (0, 1), the parent's top left, so the size delta is the child's full
    // size.
    rect->SetAnchorMin(Vector2::up());
    rect->SetAnchorMax(Vector2::up());
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    Anchor(rect, axis);
    Vector2 anchored = rect->anchoredPosition();
    float size = AxisOf(rect->sizeDelta(), axis);
    float pivot = AxisOf(rect->pivot(), axis);
    SetAxis(anchored, axis,
            axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor);
    rect->SetAnchoredPosition(anchored);
}

// Here the fourth argument is the size; in the shorter overload it is the scale.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (!rect) return;
    Anchor(rect, axis);
    m_tracker.Add(rect,
                  axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    Vector2 sizeDelta = rect->sizeDelta();
    SetAxis(sizeDelta, axis, size);
    // The size goes in before placing, because the other overload reads it back for the pivot
    // offset.
    rect->SetSizeDelta(sizeDelta);
    SetChildAlongAxis(rect, axis, pos, scaleFactor);
}

bool LayoutGroup::isRootLayoutGroup() const {
    RectTransform* self = rectTransform();
    RectTransform* parent = self ? self->parentRectTransform() : nullptr;
    return !parent || !parent->GetComponent<ILayoutGroup>();
}

void LayoutGroup::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnDisable() {
    m_tracker.Clear();
    // Marks directly rather than through SetDirty, whose IsActive test could drop the mark while
    // the group is being disabled.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group is sized by the group above it, so only the topmost one reacts to a new size.
    if (isRootLayoutGroup()) SetDirty();
}

}  // namespace engine
