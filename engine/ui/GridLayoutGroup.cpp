/*
 * Reports the grid's size to the layout system and then puts the children into cells, one axis at
 * a time. The input passes turn the child count and the constraint into columns and rows; the set
 * passes ask CellCount for the cells in use and place each child by its index. In flexible mode
 * the row count depends on the rect's current width, so the width has to be settled before the
 * vertical input is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// Rounds up, so 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDiv(int n, int d) {
    return d <= 0 ? n : (n + d - 1) / d;
}

// How many cells of `cell` with `spacing` between them fit in `room`; at least 1.
int CellsThatFit(float room, float cell, float spacing) {
    // A cell step of zero or less would divide by zero or give a negative count, so the number of
    // cells is treated as unlimited.
    if (cell + spacing <= 0) return INT_MAX;
    // The last cell has no spacing after it, so one spacing is added to the room: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell
    // that fits exactly.
    return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
}
} // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
    constraintCount_ = std::max(1, count);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    switch (constraint_) {
    case GridConstraint::FixedColumnCount:
        minColumns = preferredColumns = constraintCount_;
        break;
    case GridConstraint::FixedRowCount:
        minColumns = preferredColumns = CeilDiv(n, constraintCount_);
        break;
    case GridConstraint::Flexible:
        // Aims at a roughly square grid: 10 children prefer 4 columns, while the minimum stays at
        // 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        break;
    }
    const float padding = this->padding().horizontal();
    // One spacing is taken off again because it lies only between columns: 4 columns of 100 with
    // spacing 10 take 430 plus the padding.
    auto width = [&](int columns) { return padding + (cellSize_.x + spacing_.x) * columns - spacing_.x; };
    SetLayoutInputForAxis(width(minColumns), width(std::max(1, preferredColumns)), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int rows = 1;
    switch (constraint_) {
    case GridConstraint::FixedColumnCount:
        rows = CeilDiv(n, constraintCount_);
        break;
    case GridConstraint::FixedRowCount:
        rows = constraintCount_;
        break;
    case GridConstraint::Flexible: {
        // With room for 3 columns, 10 children need 4 rows. Minimum and preferred height are the
        // same here, since the width has already fixed the rows.
        const float room = rectTransform().size().x - padding().horizontal();
        rows = CeilDiv(n, CellsThatFit(room, cellSize_.x, spacing_.x));
        break;
    }
    }
    const float height = padding().vertical() + (cellSize_.y + spacing_.y) * rows - spacing_.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

Vector2Int GridLayoutGroup::CellCount() const {
    const int n = static_cast<int>(rectChildren().size());
    const Vector2 size = rectTransform().size();
    int columns = 1, rows = 1;
    switch (constraint_) {
    case GridConstraint::FixedColumnCount:
        columns = constraintCount_;
        rows = n > columns ? CeilDiv(n, columns) : 1;
        break;
    case GridConstraint::FixedRowCount:
        rows = constraintCount_;
        columns = n > rows ? CeilDiv(n, rows) : 1;
        break;
    case GridConstraint::Flexible:
        columns = CellsThatFit(size.x - padding().horizontal(), cellSize_.x, spacing_.x);
        rows = CellsThatFit(size.y - padding().vertical(), cellSize_.y, spacing_.y);
        break;
    }
    // The cells actually used: no more than the children need along the start axis.
    if (n == 0) return {0, 0};
    // The count along the start axis is settled first and the other one is limited to the lines
    // that then fill up. With 5 children, 4 fixed columns and a vertical start axis there are 2
    // per column, so 3 columns are used. The clamps need n to be at least 1, hence the early
    // return for an empty grid.
    if (startAxis_ == GridAxis::Horizontal) {
        const int perRow = std::clamp(columns, 1, n);
        return {perRow, std::clamp(rows, 1, CeilDiv(n, perRow))};
    }
    const int perColumn = std::clamp(rows, 1, n);
    return {std::clamp(columns, 1, CeilDiv(n, perColumn)), perColumn};
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCells(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCells(1);
}

void GridLayoutGroup::SetCells(int axis) {
    const auto& children = rectChildren();
    if (children.empty()) return;
    // Read from the rect again in each pass, so a flexible grid sees the size the rect has at that
    // moment.
    const Vector2Int cells = CellCount();
    const int perLine = startAxis_ == GridAxis::Horizontal ? cells.x : cells.y;
    const Vector2 required(cells.x * cellSize_.x + (cells.x - 1) * spacing_.x,
                           cells.y * cellSize_.y + (cells.y - 1) * spacing_.y);
    const float start = GetStartOffset(axis, required[axis]);
    const int corner = static_cast<int>(startCorner_);
    // Relies on the order of GridCorner: odd values are the right corners, and 2 and 3 the lower
    // ones.
    const bool fromRight = corner % 2 == 1, fromBottom = corner / 2 == 1;
    for (size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        int x = startAxis_ == GridAxis::Horizontal ? index % perLine : index / perLine;
        int y = startAxis_ == GridAxis::Horizontal ? index / perLine : index % perLine;
        // Mirrors the cell within the used block. With 3 per row, index 5 is column 2 of row 1,
        // and from the right it becomes column 0.
        if (fromRight) x = cells.x - 1 - x;
        if (fromBottom) y = cells.y - 1 - y;
        const int cell = axis == 0 ? x : y;
        SetChildAlongAxis(*children[i], axis, start + (cellSize_[axis] + spacing_[axis]) * cell,
                          cellSize_[axis]);
    }
}

} // namespace engine
