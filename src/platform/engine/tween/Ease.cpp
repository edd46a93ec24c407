/*
 * Maps linear progress to eased progress with closed formulas. EaseValue settles both ends before
 * the switch, so the formulas see only t strictly between 0 and 1. Apart from the sine, the InOut
 * cases switch formula at t = 0.5, where both halves meet at 0.5.
 */
#include "platform/engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tobrins::platform::engine::tween {
namespace {

constexpr double kBack = 1.70158;
// One more than kBack, so that InBack's two terms differ by 1 at t = 1 and the curve ends there.
constexpr double kBackCubic = kBack + 1.0;
constexpr double kBackInOut = kBack * 1.525;

double Square(double v) {
    return v * v;
}
double Cube(double v) {
    return v * v * v;
}

}  // namespace

double EaseValue(Ease ease, double t) {
    if (!(t > 0.0)) {  // NaN too: a broken progress shows the start
        return 0.0;
    }
    if (t >= 1.0) {
        return 1.0;
    }
    constexpr double pi = std::numbers::pi;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * pi / 2.0);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - Square(1.0 - t);
        case Ease::InOutQuad:
            // For example, t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875, its
            // mirror image.
            return t < 0.5 ? 2.0 * t * t : 1.0 - Square(-2.0 * t + 2.0) / 2.0;
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1.0 - Cube(1.0 - t);
        case Ease::InOutCubic:
            return t < 0.5 ? 4.0 * Cube(t) : 1.0 - Cube(-2.0 * t + 2.0) / 2.0;
        case Ease::InCirc:
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - Square(t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - Square(2.0 * t))) / 2.0
                           : (std::sqrt(1.0 - Square(-2.0 * t + 2.0)) + 1.0) / 2.0;
        case Ease::InBack:
            // Dips below the start: t = 0.5 gives about 0.338 - 0.425 = -0.088. OutBack mirrors
            // this and reaches about 1.088 there.
            return kBackCubic * Cube(t) - kBack * t * t;
        case Ease::OutBack:
            return 1.0 + kBackCubic * Cube(t - 1.0) + kBack * Square(t - 1.0);
        case Ease::InOutBack:
            return t < 0.5
                       ? Square(2.0 * t) * ((kBackInOut + 1.0) * 2.0 * t - kBackInOut) / 2.0
                       : (Square(2.0 * t - 2.0) * ((kBackInOut + 1.0) * (t * 2.0 - 2.0) + kBackInOut) + 2.0) /
                             2.0;
    }
    // Reached only by a value that matches no enumerator, which then eases linearly.
    return t;
}

}  // namespace tobrins::platform::engine::tween
