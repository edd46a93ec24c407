/*
 * Gives layout groups their shared groundwork: collecting the children to place, keeping the
 * totals a subclass reports, and turning alignment and padding into positions. The horizontal
 * input step fills the child list, and the vertical one adds nothing, so the horizontal step has
 * to run first in a pass. Changed settings and a changed child list both lead to SetDirty, which
 * queues a rebuild.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::platform::ui {

RectTransform& LayoutGroup::OwnRect() const {
    return RectTransform::Of(Owner());
}

void LayoutGroup::SetPadding(RectOffset padding) {
    SetProperty(padding_, padding);
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    SetProperty(childAlignment_, alignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds plain pointers, so it is built anew in each pass.
    children_.clear();
    for (engine::GameObject* child : Owner().Children()) {
        if (!IsLive(*child)) {
            continue;
        }
        RectTransform* rect = RectTransform::Find(*child);
        if (rect == nullptr || LayoutUtility::IgnoresLayout(*rect)) {
            continue;
        }
        children_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The value is read as a cell of a grid three wide: 5 is column 2, row 1, giving 1
    // horizontally and 0.5 vertically.
    const int anchor = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float available = OwnRect().LocalRect().Size()[axis];
    // With 300 available, padding of 10 on both sides and content of 200, the surplus is 80;
    // centred content starts at 10 + 40 = 50. Content that is too large makes the surplus
    // negative, so centred or end-aligned content starts further back.
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.SizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

void LayoutGroup::SetDirty() {
    if (auto* rect = RectTransform::Find(Owner())) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::LateUpdate() {
    // The engine does not announce changes of the child list, so the group compares it with
    // the one it last saw.
    std::vector<ChildState> now;
    now.reserve(Owner().Children().size());
    for (const engine::GameObject* child : Owner().Children()) {
        now.push_back({child, child->ActiveSelf() && !child->IsDestroyed()});
    }
    // Order counts in this comparison, so reordered siblings also cause a rebuild, as does the
    // first look at a group that has children.
    if (now != seenChildren_) {
        seenChildren_ = std::move(now);
        SetDirty();
    }
}

}  // namespace tobrins::platform::ui
