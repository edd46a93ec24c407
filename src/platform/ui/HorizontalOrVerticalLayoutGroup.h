#pragma once

#include "platform/ui/LayoutGroup.h"

namespace tobrins::platform::ui {

// Children in one row or one column, spaced evenly.
//
// Along the main axis, space beyond what the children prefer goes to flexible children in
// proportion to their flexibility; with none flexible, the row as a whole is aligned. Space
// below the preferred total shrinks children from preferred towards minimum sizes. Across the
// main axis each child gets the inner size, within its minimum and (unless flexible) preferred size.
//
// Controlling the child size makes the group set the children's sizes from their layout sizes;
// otherwise a child keeps its size and is only placed (aligned within its slot). Forcing
// expansion makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }

    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool control) { SetProperty(controlWidth_, control); }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool control) { SetProperty(controlHeight_, control); }
    bool ChildForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool expand) { SetProperty(expandWidth_, expand); }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool expand) { SetProperty(expandHeight_, expand); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    void CalculateAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };

    ChildSizes SizesOf(const RectTransform& child, int axis) const;

    float spacing_ = 0.0f;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = false;
    bool expandHeight_ = false;
};

}  // namespace tobrins::platform::ui
