#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart. Along the row each child gets its preferred size,
// between minimum and preferred when the room is short, and a share of the room left over by its
// flexible size; across it each takes the room there is (when flexible) or its preferred size.
// Without child control a child keeps its size and is only placed; child force expand makes every
// child at least flexible 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { SetProperty(m_spacing, spacing); }
    bool childForceExpandWidth() const { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) { SetProperty(m_childForceExpandWidth, expand); }
    bool childForceExpandHeight() const { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) { SetProperty(m_childForceExpandHeight, expand); }
    bool childControlWidth() const { return m_childControlWidth; }
    void SetChildControlWidth(bool control) { SetProperty(m_childControlWidth, control); }
    bool childControlHeight() const { return m_childControlHeight; }
    void SetChildControlHeight(bool control) { SetProperty(m_childControlHeight, control); }
    // A child's local scale multiplies the room it takes.
    bool childScaleWidth() const { return m_childScaleWidth; }
    void SetChildScaleWidth(bool scale) { SetProperty(m_childScaleWidth, scale); }
    bool childScaleHeight() const { return m_childScaleHeight; }
    void SetChildScaleHeight(bool scale) { SetProperty(m_childScaleHeight, scale); }
    // Last child first.
    bool reverseArrangement() const { return m_reverseArrangement; }
    void SetReverseArrangement(bool reverse) { SetProperty(m_reverseArrangement, reverse); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    // The totals on `axis` for a row (isVertical false) or a column.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSizes GetChildSizes(const RectTransform* child, int axis) const;
    bool ControlsSize(int axis) const { return axis == 0 ? m_childControlWidth : m_childControlHeight; }
    bool UsesScale(int axis) const { return axis == 0 ? m_childScaleWidth : m_childScaleHeight; }
    bool ForcesExpand(int axis) const {
        return axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    }

    float m_spacing = 0.0f;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;
    bool m_childScaleWidth = false;
    bool m_childScaleHeight = false;
    bool m_reverseArrangement = false;
};

}  // namespace engine
