/*
 * Sizes and places children in a grid of equal cells. The horizontal calculation reports widths
 * from the column count, the vertical one reports a height from the row count, and PlaceCells
 * later works out both counts again from the group's actual rectangle. With the flexible
 * constraint the row count depends on the current width, so the width must be settled before the
 * vertical calculation runs.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace tobrins::platform::ui {

namespace {

// Rounds up, so a partly filled line counts as a whole one: 7 children at 3 per line give (7 + 3 -
// 1) / 3 = 3 lines.
int CeilDiv(int count, int per) {
    return per <= 0 ? count : (count + per - 1) / per;
}

// How many cells fit in the room along an axis; at least one.
int CellsThatFit(float room, float cell, float spacing) {
    if (cell + spacing <= 0.0f) {
        return INT_MAX;
    }
    // n cells have only n - 1 gaps, so one spacing is added to the room before dividing. Room 320
    // with cells of 100 and spacing 10 gives 330.001 / 110, so 3 cells; the 0.001 keeps an exact
    // fit from being rounded down to 2.
    const float fit = std::floor((room + spacing + 0.001f) / (cell + spacing));
    return fit >= static_cast<float>(INT_MAX) ? INT_MAX : std::max(1, static_cast<int>(fit));
}

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
    SetProperty(constraintCount_, std::max(1, count));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            minColumns = preferredColumns = constraintCount_;
            break;
        case Constraint::FixedRowCount:
            minColumns = preferredColumns = CeilDiv(count, constraintCount_);
            break;
        case Constraint::Flexible:
            minColumns = 1;
            // Aims at a block with about as many columns as rows: 7 children have a root of about
            // 2.65, so 3 columns are preferred.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
            break;
    }
    const float padding = Padding().Horizontal();
    // Each column is counted with a gap and the last gap is taken off again: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320 plus padding. The flexible size of -1 means no opinion.
    SetLayoutInputForAxis(
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int rows = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            rows = CeilDiv(count, constraintCount_);
            break;
        case Constraint::FixedRowCount:
            rows = constraintCount_;
            break;
        case Constraint::Flexible: {
            const float width = OwnRect().LocalRect().width;
            rows = CeilDiv(count, CellsThatFit(width - Padding().Horizontal(), cellSize_.x, spacing_.x));
            break;
        }
    }
    const float space =
        Padding().Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    // Minimum and preferred height are equal because the cells have a fixed size and do not
    // shrink.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::PlaceCells() {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    // Leaving early also keeps the clamps below valid: with no children their upper bound would be
    // 0, below the lower bound of 1.
    if (count == 0) {
        return;
    }
    const Vector2 size = OwnRect().LocalRect().Size();
    int columns = 1;
    int rows = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            columns = constraintCount_;
            rows = CeilDiv(count, columns);
            break;
        case Constraint::FixedRowCount:
            rows = constraintCount_;
            columns = CeilDiv(count, rows);
            break;
        case Constraint::Flexible:
            columns = CellsThatFit(size.x - Padding().Horizontal(), cellSize_.x, spacing_.x);
            rows = CellsThatFit(size.y - Padding().Vertical(), cellSize_.y, spacing_.y);
            break;
    }
    const bool rowsFirst = startAxis_ == Axis::Horizontal;
    const int perLine = std::max(1, rowsFirst ? columns : rows);
    int usedColumns = 1;
    int usedRows = 1;
    // Only lines and cells that hold children count towards the block. Two children with 3 fixed
    // columns, filled by row, use 2 columns, so the alignment is worked out for 2.
    if (rowsFirst) {
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    const Vector2 required{
        static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
        static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y};
    // The block's size is passed without padding.
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Mirrors the index within the used cells. With 3 per line and 3 used columns, child 3 is
        // at column 0 of row 1; starting from the right moves it to column 3 - 1 - 0 = 2.
        if (fromRight) {
            column = usedColumns - 1 - column;
        }
        if (fromBottom) {
            row = usedRows - 1 - row;
        }
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column),
                          cellSize_.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row),
                          cellSize_.y);
    }
}

}  // namespace tobrins::platform::ui
