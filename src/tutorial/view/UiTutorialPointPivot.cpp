/*
 * Computes where on a UI object a hand should aim. It takes the set rectangle, else the carrier's
 * own, else the carrier's plain position.
 */
#include "tutorial/view/UiTutorialPointPivot.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::tutorial {

std::unique_ptr<platform::engine::Behaviour> UiTutorialPointPivot::Clone() const {
    return std::unique_ptr<UiTutorialPointPivot>(new UiTutorialPointPivot(*this));
}

void UiTutorialPointPivot::OnCloned(const platform::engine::CloneMap& map) {
    // Without the remap a clone would go on measuring the source's rectangle.
    targetRect_ = map.Map(targetRect_);
}

platform::engine::Vector3 UiTutorialPointPivot::GetTutorialUIPoint() const {
    const platform::ui::RectTransform* target =
        targetRect_ != nullptr ? targetRect_ : platform::ui::RectTransform::Find(Owner());
    if (target == nullptr) {
        const platform::engine::Vector3 position = Owner().GetTransform().Position();
        return {position.x, position.y, 0.0f};
    }
    const platform::ui::Rect rect = target->LocalRect();
    // The fractions are public and can hold any number, so they are clamped on reading. With XMin
    // -100 and width 200, a pivotX of 0.25 gives -50, and 1.4 counts as 1 and gives 100.
    const float x = rect.XMin() + rect.width * std::clamp(pivotX, 0.0f, 1.0f);
    const float y = rect.YMin() + rect.height * std::clamp(pivotY, 0.0f, 1.0f);
    const platform::ui::Vector2 point = platform::ui::RectTransform::LocalToScreenOf(Owner()).Apply({x, y});
    return {point.x, point.y, 0.0f};
}

}  // namespace tobrins::tutorial
