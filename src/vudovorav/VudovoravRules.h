#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/Vector2.h"

namespace tobrins::vudovorav {

// The inputs the vehicle takes: steering from -1 (left) to 1 (right), motor from 0 to 1.
struct VudovoravControls {
    float Steering = 0.0f;
    float Motor = 0.0f;
    friend bool operator==(const VudovoravControls&, const VudovoravControls&) = default;
};

// The game's rules that need no scene.
struct VudovoravRules {
    static constexpr std::string_view StaticRedTrigger = "StaticRed";
    static constexpr std::string_view LowTimeTrigger = "LowTime";
    // From here down the last seconds are counted out one by one.
    static constexpr std::int64_t CountdownFrom = 5;

    // The joystick's pull on the ground (touch point minus base point, in world units) and how far
    // it is pushed, against the vudovorav's forward and right directions. Pointing behind it gives
    // full lock towards the side pointed at and no throttle.
    static VudovoravControls Controls(platform::ui::Vector2 groundPull, float joystickMagnitude,
                                      platform::ui::Vector2 forward, platform::ui::Vector2 right);

    // Whole seconds left, rounded up (0.2 s reads 1); nothing below zero.
    static std::int64_t WholeSecondsLeft(double secondsLeft);
    // The timer animation's trigger for the time left: red at zero, low time up to five seconds,
    // none above.
    static std::string_view TimerTrigger(double secondsLeft);
    // The second the last-seconds counter pops for the whole seconds left; 0: it shows nothing.
    static std::int64_t CountdownSecond(std::int64_t wholeSecondsLeft);
};

}  // namespace tobrins::vudovorav
