#pragma once

#include <memory>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui {

// Children in cells of one size, filled row by row (or column by column) from a corner. The
// number of columns follows the width unless a column or row count is fixed. Every child gets
// the cell size; the block of cells is aligned within the padding.
class GridLayoutGroup : public LayoutGroup {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<GridLayoutGroup>(*this);
    }
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { SetProperty(cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { SetProperty(spacing_, spacing); }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
    // The axis filled first: Horizontal fills a row before starting the next.
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
    // Counts below 1 are taken as 1.
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Both passes place every cell: the horizontal one so nested layouts get their widths in
    // time, the vertical one again once the group's own height is final.
    void SetLayoutHorizontal() override { PlaceCells(); }
    void SetLayoutVertical() override { PlaceCells(); }

private:
    void PlaceCells();

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace tobrins::platform::ui
