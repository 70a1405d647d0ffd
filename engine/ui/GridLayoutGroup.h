#pragma once
// GridLayoutGroup: children in cells of cellSize, `spacing` apart, inside the padding. Every child is
// given the cell's size. Cells fill rows (startAxis Horizontal) or columns (Vertical) from startCorner;
// the grid as a block is placed by childAlignment.
//
//   constraint         columns x rows
//   Flexible           as many columns (or rows) as fit the rect's inner width (or height)
//   FixedColumnCount   constraintCount columns, as many rows as needed
//   FixedRowCount      constraintCount rows, as many columns as needed
//
// Its preferred width is that of ceil(sqrt(n)) columns when flexible, else of the fixed column count;
// its preferred height that of the rows its width gives. Owned by its object.

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() = default;

    GridCorner startCorner() const { return startCorner_; }
    void SetStartCorner(GridCorner corner) { startCorner_ = corner; }
    GridAxis startAxis() const { return startAxis_; }
    void SetStartAxis(GridAxis axis) { startAxis_ = axis; }
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    GridConstraint constraint() const { return constraint_; }
    void SetConstraint(GridConstraint constraint) { constraint_ = constraint; }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // Columns and rows the grid uses for its children at the rect's current size.
    Vector2Int CellCount() const;

private:
    void SetCells(int axis);

    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine
