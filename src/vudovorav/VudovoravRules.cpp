/*
 * Works out steering, throttle and the timer's display values from plain numbers, keeping no state
 * between calls.
 */
#include "vudovorav/VudovoravRules.h"

#include <algorithm>
#include <cmath>

namespace tobrins::vudovorav {

namespace {

constexpr float kShortestPull = 0.00001f;

float Dot(platform::ui::Vector2 a, platform::ui::Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

VudovoravControls VudovoravRules::Controls(platform::ui::Vector2 groundPull, float joystickMagnitude,
                                           platform::ui::Vector2 forward, platform::ui::Vector2 right) {
    const float length = groundPull.Magnitude();
    // A NaN length fails the comparison and an infinite one the finite check, so both give no
    // direction, as does a pull too short to divide by.
    const platform::ui::Vector2 direction =
        length > kShortestPull && std::isfinite(length) ? groundPull / length : platform::ui::Vector2::Zero();
    const float magnitude = std::isfinite(joystickMagnitude) ? joystickMagnitude : 0.0f;
    const platform::ui::Vector2 pull = direction * magnitude;
    // With forward (0, 1), right (1, 0), a pull of (3, 4) and magnitude 1, the direction is (0.6,
    // 0.8): motor 0.8, steering 0.6.
    const float motor = Dot(pull, forward);
    const float steer = Dot(pull, right);
    if (motor < 0.0f) {
        // Straight back has no side, so steer is 0 and the lock goes right.
        return {steer >= 0.0f ? 1.0f : -1.0f, 0.0f};
    }
    return {steer, std::min(motor, 1.0f)};
}

std::int64_t VudovoravRules::WholeSecondsLeft(double secondsLeft) {
    // Written as a negation so that NaN also counts as no time left.
    if (!(secondsLeft > 0.0)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::ceil(secondsLeft));
}

std::string_view VudovoravRules::TimerTrigger(double secondsLeft) {
    if (!(secondsLeft > 0.0)) {
        return StaticRedTrigger;
    }
    if (secondsLeft <= static_cast<double>(CountdownFrom)) {
        return LowTimeTrigger;
    }
    return {};
}

std::int64_t VudovoravRules::CountdownSecond(std::int64_t wholeSecondsLeft) {
    return wholeSecondsLeft >= 1 && wholeSecondsLeft <= CountdownFrom ? wholeSecondsLeft : 0;
}

}  // namespace tobrins::vudovorav
