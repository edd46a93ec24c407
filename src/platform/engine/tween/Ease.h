#pragma once

namespace tobrins::platform::engine::tween {

// The shape of a tween's progress over its duration. The Back eases overshoot by the classic
// factor 1.70158, so their values leave 0..1 between the ends.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

// The eased progress at t. At or below 0 the result is exactly 0 and at or above 1 exactly 1,
// whatever rounding the formula has, so a tween always lands on its end value.
double EaseValue(Ease ease, double t);

}  // namespace tobrins::platform::engine::tween
