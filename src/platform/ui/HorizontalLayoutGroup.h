/*
 * Lays children out in a row by passing isVertical as false to the shared base for both axes,
 * which makes axis 0 the main axis and axis 1 the cross axis.
 */
#pragma once

#include <memory>

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace tobrins::platform::ui {

// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<HorizontalLayoutGroup>(*this);
    }
    void CalculateLayoutInputHorizontal() override {
        // Runs before the totals, which go over the group's child list.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalculateAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace tobrins::platform::ui
