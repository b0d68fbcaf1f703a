/*
 * Lays children out in equal cells, first reporting the size the block needs and then placing the
 * cells. The order of the four calls matters: the horizontal input gathers the children, and the
 * vertical input reads the rect's width, so widths have to be settled before heights are worked
 * out. Positions are set for both axes only in the last pass.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

namespace engine {
namespace {

// Rows (or columns) that `count` cells take at `perLine` a line.
int LinesFor(int count, int perLine) {
    // A partly filled line counts as a whole one: 7 cells at 3 a line take 2 + 1 = 3. `perLine`
    // must not be 0, which the setter of the constraint count and CellsThatFit both see to by
    // giving at least 1.
    return count / perLine + (count % perLine > 0 ? 1 : 0);
}

}  // namespace

// One spacing is added to the room to make up for the last cell's missing one. With length 340,
// padding 20, cell 100 and spacing 10 that is 330.001 / 110, so 3 cells fit; at length 320 it is
// 2.8, so 2. A step of 0 or less would put no limit on the count, hence INT_MAX, and a room too
// small still gets 1.
int GridLayoutGroup::CellsThatFit(float length, int padding, float cell, float spacing) const {
    if (cell + spacing <= 0.0f) return INT_MAX;
    // The last cell needs no spacing after it; the small slack keeps an exact fit from rounding away.
    return std::max(1, static_cast<int>(std::floor((length - static_cast<float>(padding) + spacing + 0.001f) /
                                                   (cell + spacing))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    // Without a constraint the preferred shape is about square: 10 children give the root 3.16, so
    // 4 columns, while the minimum stays at 1.
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = LinesFor(count, m_constraintCount);
    }
    // Each column brings a spacing and the last one is taken off: 3 columns of 100 with spacing 10
    // and padding 20 make 20 + 330 - 10 = 340.
    auto width = [&](int columns) {
        return static_cast<float>(padding().horizontal()) +
               (m_cellSize.x + m_spacing.x) * static_cast<float>(columns) - m_spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

// Minimum and preferred heights are the same, since the width already fixes the number of rows
// when the constraint is flexible.
void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int rows = m_constraintCount;
    if (m_constraint == Constraint::FixedColumnCount) {
        rows = LinesFor(count, m_constraintCount);
    } else if (m_constraint == Constraint::Flexible) {
        rows = LinesFor(count, CellsThatFit(rectTransform()->rect().width, padding().horizontal(),
                                            m_cellSize.x, m_spacing.x));
    }
    float height = static_cast<float>(padding().vertical()) +
                   (m_cellSize.y + m_spacing.y) * static_cast<float>(rows) - m_spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = rectChildren();
    // The widths pass only sizes the cells; the heights pass places them on both axes, now that the
    // group's own size is known.
    if (axis == 0) {
        for (RectTransform* child : children) {
            tracker().Add(child, DrivenTransformProperties::Anchors |
                                     DrivenTransformProperties::AnchoredPosition |
                                     DrivenTransformProperties::SizeDelta);
            // Both anchors meet at the upper left corner, so the size delta is the cell's size
            // itself and does not follow the parent's.
            child->SetAnchorMin(Vector2::up());
            child->SetAnchorMax(Vector2::up());
            child->SetSizeDelta(m_cellSize);
        }
        return;
    }
    int count = static_cast<int>(children.size());
    // Besides saving work, this keeps the clamps below valid, as their upper bound would be 0 and
    // less than the lower bound of 1.
    if (count == 0) return;
    Rect area = rectTransform()->rect();
    int cellsX = 1;
    int cellsY = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        cellsX = m_constraintCount;
        if (count > cellsX) cellsY = LinesFor(count, cellsX);
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellsY = m_constraintCount;
        if (count > cellsY) cellsX = LinesFor(count, cellsY);
    } else {
        cellsX = CellsThatFit(area.width, padding().horizontal(), m_cellSize.x, m_spacing.x);
        cellsY = CellsThatFit(area.height, padding().vertical(), m_cellSize.y, m_spacing.y);
    }
    // Relies on the order of Corner: the remainder picks right and the quotient picks lower, so
    // LowerLeft, 2, gives 0 and 1, and LowerRight, 3, gives 1 and 1.
    int cornerX = static_cast<int>(m_startCorner) % 2;
    int cornerY = static_cast<int>(m_startCorner) / 2;
    int perLine = m_startAxis == Axis::Horizontal ? cellsX : cellsY;
    // Counts only the cells in use, so the alignment moves the filled block and not empty room.
    // For 5 children filling rows of 3 with room for 4 rows, usedX is 3 and usedY is 2.
    int usedX = m_startAxis == Axis::Horizontal ? std::clamp(cellsX, 1, count)
                                                : std::clamp(cellsX, 1, LinesFor(count, perLine));
    int usedY = m_startAxis == Axis::Horizontal ? std::clamp(cellsY, 1, LinesFor(count, perLine))
                                                : std::clamp(cellsY, 1, count);
    Vector2 required{static_cast<float>(usedX) * m_cellSize.x + static_cast<float>(usedX - 1) * m_spacing.x,
                     static_cast<float>(usedY) * m_cellSize.y + static_cast<float>(usedY - 1) * m_spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = m_startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = m_startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrors within the used block: with usedX at 3, child 3 in rows of 3 starts at x = 0, y
        // = 1 and moves to x = 2 for a right corner.
        if (cornerX == 1) x = usedX - 1 - x;
        if (cornerY == 1) y = usedY - 1 - y;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(x),
                          m_cellSize.x, 1.0f);
        SetChildAlongAxis(child, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(y),
                          m_cellSize.y, 1.0f);
    }
}

}  // namespace engine
