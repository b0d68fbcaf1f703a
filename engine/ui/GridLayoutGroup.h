#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filling rows (or columns) from a start corner. The number of
// columns (or rows) is fixed by the constraint, or else as many as fit the rect; the block of cells
// sits in the rect by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner) { SetProperty(m_startCorner, corner); }
    // Which way the cells fill first: along rows (Horizontal) or down columns.
    Axis startAxis() const { return m_startAxis; }
    void SetStartAxis(Axis axis) { SetProperty(m_startAxis, axis); }
    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { SetProperty(m_cellSize, size); }
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { SetProperty(m_spacing, spacing); }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint) { SetProperty(m_constraint, constraint); }
    // Columns or rows under a fixed constraint; at least 1.
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int count) { SetProperty(m_constraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    // Cells that fit across `length` of room with this padding.
    int CellsThatFit(float length, int padding, float cell, float spacing) const;

    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace engine
