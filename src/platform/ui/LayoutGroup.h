#pragma once

#include <vector>

#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::ui {

class RectTransform;

// The base of layouts that place their object's children: the children taking part are the
// active ones with a RectTransform that do not ignore layout, in sibling order. A group reports
// the sizes its children need to its own parent, so groups nest.
//
// A group lays out again when its settings change, when a child's size or layout sizes change,
// and when children come, go or are switched on or off (noticed once a frame); the rebuild
// itself happens once per frame (see LayoutRebuilder).
class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}

    float MinWidth() const override { return totalMin_.x; }
    float PreferredWidth() const override { return totalPreferred_.x; }
    float FlexibleWidth() const override { return totalFlexible_.x; }
    float MinHeight() const override { return totalMin_.y; }
    float PreferredHeight() const override { return totalPreferred_.y; }
    float FlexibleHeight() const override { return totalFlexible_.y; }

protected:
    LayoutGroup() = default;
    // A copy lays out its own children, found afresh.
    LayoutGroup(const LayoutGroup& other)
        : UiBehaviour(other), padding_(other.padding_), childAlignment_(other.childAlignment_) {}

    void LateUpdate() override;
    void OnEnabledChanged() override { SetDirty(); }

    RectTransform& OwnRect() const;
    const std::vector<RectTransform*>& RectChildren() const { return children_; }

    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMinSize(int axis) const { return totalMin_[axis]; }
    float TotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

    // 0 puts content at the start (left, top), 0.5 in the middle, 1 at the end.
    float AlignmentOnAxis(int axis) const;
    // Where content needing this much room (padding excluded) starts, from the left or top edge.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;

    // Places a child at a distance from the left (axis 0) or top (axis 1) edge, with or without
    // setting its size along that axis.
    void SetChildAlongAxis(RectTransform& child, int axis, float position);
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    void SetDirty();

    template <typename T>
    void SetProperty(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            SetDirty();
        }
    }

private:
    struct ChildState {
        const engine::GameObject* object;
        bool active;
        friend bool operator==(const ChildState&, const ChildState&) = default;
    };

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
    std::vector<RectTransform*> children_;
    std::vector<ChildState> seenChildren_;
};

}  // namespace tobrins::platform::ui
