/*
 * Turns pointer positions and setter calls into one stored value and shows it by moving the
 * anchors of the fill and handle. Pointer input becomes a share of the slider's length, then a
 * value in the range, and ends in Set, which clamps, stores, redraws and then notifies. The range
 * and whole-number setters send the current value down the same path, so it keeps to the new
 * limits.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/PointerEventData.h"

namespace tobrins::platform::ui {

// The subject is left out, so subscribers of the original do not hear the copy. The fill and
// handle still refer to the original's until OnCloned remaps them.
Slider::Slider(const Slider& other)
    : Selectable(other),
      min_(other.min_),
      max_(other.max_),
      value_(other.value_),
      wholeNumbers_(other.wholeNumbers_),
      direction_(other.direction_),
      fill_(other.fill_),
      handle_(other.handle_) {}

void Slider::OnCloned(const engine::CloneMap& map) {
    Selectable::OnCloned(map);
    fill_.Remap(map);
    handle_.Remap(map);
}

float Slider::Clamped(float value) const {
    // std::clamp needs its bounds in order, so a backwards range is sorted first: with minimum 10
    // and maximum 0, 12 becomes 10.
    float clamped = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) {
        // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
        clamped = std::nearbyint(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) {
        log::Logger::Warning("UI> slider '{}' value NaN refused, keeping {}", Owner().Name(), value_);
        return;
    }
    const float clamped = Clamped(value);
    if (clamped == value_) {
        // The place can move though the value does not: 5 sits at 0.5 in 0..10 but at 0.25 once
        // the maximum is 20.
        ShowValue();
        return;
    }
    value_ = clamped;
    ShowValue();
    if (notify) {
        changes_.OnNext(value_);
    }
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (min_ == max_) {
        return 0.0f;
    }
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) {
        log::Logger::Warning("UI> slider '{}' normalised value NaN refused", Owner().Name());
        return;
    }
    const float t = std::clamp(normalized, 0.0f, 1.0f);
    // Works for a backwards range too: from 10 to 0, 0.25 gives 7.5.
    SetValue(min_ + (max_ - min_) * t);
}

void Slider::SetMinValue(float min) {
    if (std::isnan(min)) {
        log::Logger::Warning("UI> slider '{}' minimum NaN refused", Owner().Name());
        return;
    }
    min_ = min;
    SetValue(value_);
}

void Slider::SetMaxValue(float max) {
    if (std::isnan(max)) {
        log::Logger::Warning("UI> slider '{}' maximum NaN refused", Owner().Name());
        return;
    }
    max_ = max;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    ShowValue();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_.Reset(fill);
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_.Reset(handle);
    ShowValue();
}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::ShowValue() {
    const int axis = Axis();
    const float t = NormalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        Vector2 min = Vector2::Zero();
        Vector2 max = Vector2::One();
        // The fill grows from the far end when reversed: at t = 0.3 it spans 0.7 to 1 along the
        // axis, and the full box across it.
        if (Reversed()) {
            min[axis] = 1.0f - t;
        } else {
            max[axis] = t;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 min = Vector2::Zero();
        Vector2 max = Vector2::One();
        // Both anchors meet at one point on the axis, so the handle keeps its own length there and
        // only its place follows the value.
        min[axis] = max[axis] = Reversed() ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    const RectTransform& area = RectTransform::Of(Owner());
    const auto local = area.ScreenPointToLocal(eventData.position);
    if (!local) {
        return;
    }
    const Rect rect = area.LocalRect();
    const int axis = Axis();
    const float length = rect.Size()[axis];
    // A collapsed rectangle has no places to tell apart, and dividing by its length would fail.
    if (length <= 0.0f) {
        return;
    }
    // With a left edge at -100 and a length of 200, a pointer at 50 gives 0.75, or 0.25 when
    // reversed.
    float t = std::clamp(((*local)[axis] - rect.Min()[axis]) / length, 0.0f, 1.0f);
    if (Reversed()) {
        t = 1.0f - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerButton::Left && IsInteractable()) {
        FollowPointer(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && IsInteractable()) {
        FollowPointer(eventData);
    }
}

}  // namespace tobrins::platform::ui
