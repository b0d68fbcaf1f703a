/*
 * Sizes and places children in a line for both rows and columns, with `axis` and `isVertical`
 * telling whether the work runs along the line or across it. CalcAlongAxis turns the sizes from
 * GetChildSizes into totals stored on the base class. SetChildrenAlongAxis reads those totals back
 * and shares out the real room, so an axis must be calculated before it is set. Both passes ask
 * GetChildSizes again, so the two agree only while the children's sizes stay the same.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

namespace engine {
namespace {

// Low wins over high when they cross: a child never gets less than its minimum.
float ClampToRange(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

}  // namespace

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform* child, int axis) const {
    ChildSizes sizes;
    if (ControlsSize(axis)) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child has equal minimum and preferred sizes, so shortage cannot shrink
        // it.
        sizes.min = AxisOf(child->sizeDelta(), axis);
        sizes.preferred = sizes.min;
    }
    // A child already at flexible 3 keeps 3. An uncontrolled child is raised too: its cell grows
    // while its own size stays.
    if (ForcesExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // True for a row on axis 1 and for a column on axis 0.
    bool across = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        ChildSizes sizes = GetChildSizes(child, axis);
        if (UsesScale(axis)) {
            float scale = AxisOf(Vector2(child->localScale()), axis);
            sizes.min *= scale;
            sizes.preferred *= scale;
            sizes.flexible *= scale;
        }
        if (across) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + m_spacing;
            totalPreferred += sizes.preferred + m_spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // Every child added a gap, the last one too: three children 10 apart added 30, and 20 should
    // remain. With no children the totals stay at the padding.
    if (!across && !rectChildren().empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = AxisOf(rectTransform()->rect().size(), axis);
    float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    float alignment = GetAlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);
    const std::vector<RectTransform*>& children = rectChildren();
    auto child = [&](std::size_t i) { return children[m_reverseArrangement ? children.size() - 1 - i : i]; };

    auto place = [&](RectTransform* rect, float pos, float childSize, float scale) {
        if (ControlsSize(axis)) {
            SetChildAlongAxis(rect, axis, pos, childSize, scale);
        } else {
            // A 40 wide child in a 100 wide cell, centred, moves 30 into it.
            float offsetInCell = (childSize - AxisOf(rect->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(rect, axis, pos + offsetInCell, scale);
        }
    };

    if (across) {
        float innerSize = size - padding;
        for (std::size_t i = 0; i < children.size(); ++i) {
            RectTransform* rect = child(i);
            ChildSizes sizes = GetChildSizes(rect, axis);
            float scale = UsesScale(axis) ? AxisOf(Vector2(rect->localScale()), axis) : 1.0f;
            // With size 200 and padding 20, a child preferring 120 gets 120, a flexible one 180,
            // and one with minimum 190 gets 190 and overlaps the padding.
            float required =
                ClampToRange(innerSize, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            place(rect, GetStartOffset(axis, required * scale), required, scale);
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
    float flexibleShare = 0.0f;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // The stored total includes the padding, which GetStartOffset adds again, so it is
            // taken off here.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            // With 60 left over and flexible sizes 1 and 2, the share is 20, so the children grow
            // by 20 and 40.
            flexibleShare = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Short of room, every child shrinks alike from preferred towards minimum.
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. With totals 100 and 200 in a room of 150 the factor is
    // 0.5, so a child ranging from 20 to 60 gets 40.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minToPreferred =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* rect = child(i);
        ChildSizes sizes = GetChildSizes(rect, axis);
        float scale = UsesScale(axis) ? AxisOf(Vector2(rect->localScale()), axis) : 1.0f;
        float childSize =
            sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleShare;
        place(rect, pos, childSize, scale);
        pos += childSize * scale + m_spacing;
    }
}

}  // namespace engine
