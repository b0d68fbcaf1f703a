#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

// The base of the layout groups: it places the object's active child rects (those not ignoring the
// layout) inside its rect less the padding, and reports to its own parent the sizes its children
// need. A derived group computes its totals in the two calculations and places in the two passes.
// Children are placed by their top-left corner, counted in from the left and down from the top.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return m_padding; }
    void SetPadding(RectOffset padding) { SetProperty(m_padding, padding); }
    // Where the children sit when they take less room than there is.
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(m_childAlignment, alignment); }

    // Gathers the children to lay out; derived groups call it first.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return GetTotalMinSize(0); }
    float preferredWidth() const override { return GetTotalPreferredSize(0); }
    float flexibleWidth() const override { return GetTotalFlexibleSize(0); }
    float minHeight() const override { return GetTotalMinSize(1); }
    float preferredHeight() const override { return GetTotalPreferredSize(1); }
    float flexibleHeight() const override { return GetTotalFlexibleSize(1); }
    int layoutPriority() const override { return 0; }

protected:
    LayoutGroup() = default;

    // The children gathered by the last horizontal calculation; valid within one layout.
    std::vector<RectTransform*>& rectChildren() { return m_rectChildren; }
    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }
    DrivenRectTransformTracker& tracker() { return m_tracker; }

    float GetTotalMinSize(int axis) const;
    float GetTotalPreferredSize(int axis) const;
    float GetTotalFlexibleSize(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // 0 at the start of the axis (left, top), 0.5 in the middle, 1 at its end.
    float GetAlignmentOnAxis(int axis) const;
    // Where content of that size begins on the axis, padding and alignment counted.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child at the top-left corner and puts it at `pos` on the axis, with `size` when given;
    // a child scaled by `scaleFactor` takes that much more room.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);
    // No layout group above: changes of this rect's size come from outside the layout.
    bool isRootLayoutGroup() const;
    void SetDirty();
    template <typename T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override { SetDirty(); }

private:
    void Anchor(RectTransform* rect, int axis);

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_rectChildren;
    DrivenRectTransformTracker m_tracker;
    Vector2 m_totalMinSize;
    Vector2 m_totalPreferredSize;
    Vector2 m_totalFlexibleSize;
};

}  // namespace engine
