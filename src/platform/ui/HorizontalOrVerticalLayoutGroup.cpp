/*
 * Computes and applies the layout shared by rows and columns, one axis per call.
 * CalculateAlongAxis turns the children's sizes into group totals, and SetChildrenAlongAxis later
 * compares those totals with the actual rectangle to size and place each child, so the calculation
 * for an axis has to come first. Both take child sizes from SizesOf, which keeps their figures
 * consistent.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::platform::ui {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    ChildSizes sizes;
    if (control) {
        sizes.min = LayoutUtility::MinSize(child, axis);
        sizes.preferred = LayoutUtility::PreferredSize(child, axis);
        sizes.flexible = LayoutUtility::FlexibleSize(child, axis);
    } else {
        // The child's own size serves as both minimum and preferred, so an uncontrolled child
        // never has a slot smaller than itself.
        sizes.min = child.SizeDelta()[axis];
        sizes.preferred = sizes.min;
    }
    if (expand) {
        // Raises the flexibility to at least 1, while a child that already has 2 keeps it.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis, bool isVertical) {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    // True for a row's heights (axis 1) and a column's widths (axis 0). There the largest child
    // decides; along the main axis the sizes add up.
    const bool acrossMainAxis = isVertical != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : RectChildren()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (acrossMainAxis) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a gap after each child, so the last one is taken off. Children of 50 and 80
    // with spacing 10 and padding 20 total 160. An empty group added no gap and stays at its
    // padding.
    if (!acrossMainAxis && !RectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = OwnRect().LocalRect().Size()[axis];
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const float alignment = AlignmentOnAxis(axis);
    const bool acrossMainAxis = isVertical != (axis == 1);

    if (acrossMainAxis) {
        const float inner = size - padding;
        for (RectTransform* child : RectChildren()) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // The outer max keeps the upper bound from falling below the lower one, as clamp
            // requires. With size 200 and padding 20, a child with minimum 50 and preferred 80
            // gets 80, or the full inner 180 if flexible.
            const float required = std::clamp(
                inner, sizes.min, std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = axis == 0 ? Padding().left : Padding().top;
    float flexibleShare = 0.0f;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (TotalFlexibleSize(axis) == 0.0f) {
            // The preferred total includes padding, but StartOffset takes the children's extent
            // alone.
            position = StartOffset(axis, TotalPreferredSize(axis) - padding);
        } else if (TotalFlexibleSize(axis) > 0.0f) {
            // Space per unit of flexibility: a surplus of 90 over children with 1 and 2 gives 30
            // each unit, so they grow by 30 and 60.
            flexibleShare = surplus / TotalFlexibleSize(axis);
        }
    }
    float shrink = 0.0f;
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        // Despite the name, 0 means minimum size and 1 means preferred. With totals 100 and 200
        // and a size of 150 it is 0.5, so a child ranging from 40 to 80 gets 60. The check above
        // avoids dividing by zero.
        shrink = std::clamp((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)),
                            0.0f, 1.0f);
    }
    for (RectTransform* child : RectChildren()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        float childSize = sizes.min + (sizes.preferred - sizes.min) * shrink;
        childSize += sizes.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the slot rather than the child's own size, so an uncontrolled child smaller
        // than its slot still leaves the whole slot free.
        position += childSize + spacing_;
    }
}

}  // namespace tobrins::platform::ui
