/*
 * Resizes an object to the minimum or preferred size its own layout elements report, one axis at a
 * time. Changing a fit mode only marks the layout for a rebuild; the size itself is written when
 * SetLayoutHorizontal or SetLayoutVertical runs.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::platform::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (horizontal_ != mode) {
        horizontal_ = mode;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (vertical_ != mode) {
        vertical_ = mode;
        SetDirty();
    }
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = RectTransform::Find(Owner())) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    // An unconstrained axis keeps whatever size it has, so other code may set it.
    if (mode == FitMode::Unconstrained) {
        return;
    }
    RectTransform& rect = RectTransform::Of(Owner());
    const float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(rect, axis)
                                                : LayoutUtility::PreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace tobrins::platform::ui
