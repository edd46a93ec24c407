#pragma once

#include <concepts>
#include <utility>

#include "platform/engine/tween/TweenTarget.h"
#include "platform/engine/tween/detail/TweenCore.h"

namespace tobrins::platform::engine::tween::detail {

template <typename T>
concept Summable = requires(const T& a, const T& b) {
    { a + b } -> std::convertible_to<T>;
};

// A tween of one value from the target's value at the start to an end value.
template <typename T>
class ValueTween final : public TweenCore {
public:
    ValueTween(TweenTarget<T> target, T end, double duration, Ease ease, Interpolator<T> interpolator)
        : TweenCore(duration, ease),
          target_(std::move(target)),
          endSetting_(std::move(end)),
          interpolator_(std::move(interpolator)) {}

protected:
    void CaptureStart() override {
        start_ = target_.get();
        if constexpr (Summable<T>) {
            end_ = Relative() ? T(start_ + endSetting_) : endSetting_;
        } else {
            end_ = endSetting_;
        }
    }

    void ApplyAt(std::int64_t /*loop*/, double t) override {
        const double eased = EasedAt(t);
        // The ends are written as they are, never computed, so no rounding creeps in.
        if (eased == 1.0) {
            target_.set(end_);
        } else if (eased == 0.0) {
            target_.set(start_);
        } else {
            target_.set(interpolator_(start_, end_, eased));
        }
    }

    bool SupportsRelative() const override { return Summable<T>; }

private:
    TweenTarget<T> target_;
    T endSetting_;
    Interpolator<T> interpolator_;
    T start_{};
    T end_{};
};

}  // namespace tobrins::platform::engine::tween::detail
