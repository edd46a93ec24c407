#pragma once

#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace tobrins::platform::ui {

// A value between a minimum and a maximum, shown by a fill rectangle that grows along the
// slider's direction and a handle at the value's place; the player sets it by pressing or
// dragging along the slider while it is usable.
//
// The value is always clamped to the range (a minimum above the maximum makes the range run
// backwards) and rounded to a whole number when whole numbers are on. The normalised value is
// its place in the range, 0 at the minimum; 0 for an empty range.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other);
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<Slider>(*this); }
    void OnCloned(const engine::CloneMap& map) override;

    float Value() const { return value_; }
    // NaN is refused with a warning. Announces the value when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    reactive::Observable<float> OnValueChanged() const { return changes_.AsObservable(); }

    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Changing the range clamps the value again (and announces a change).
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);

    // The fill stretches from the start to the value; the handle is pinned at the value.
    RectTransform* FillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void ShowValue();
    void FollowPointer(const PointerEventData& eventData);
    int Axis() const;
    bool Reversed() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    ComponentRef<RectTransform> fill_;
    ComponentRef<RectTransform> handle_;
    reactive::Subject<float> changes_;
};

}  // namespace tobrins::platform::ui
