/*
 * Builds a column by handing the layout passes to the shared along-axis code, with 0 for the
 * horizontal axis, 1 for the vertical one and true for a column.
 */
#pragma once

#include <memory>

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace tobrins::platform::ui {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<VerticalLayoutGroup>(*this);
    }
    void CalculateLayoutInputHorizontal() override {
        // Qualified on purpose: an unqualified call would land in this override again and never
        // return.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalculateAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace tobrins::platform::ui
