/*
 * Checks the rules that turn a joystick pull into steering and throttle, and the time left into
 * what the timer shows. The functions get all they need as arguments, so tables of inputs and
 * expected results cover them without a scene. A failing row prints its name or its time.
 */
#include "vudovorav/VudovoravRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

namespace tobrins::vudovorav {
namespace {

using platform::ui::Vector2;

// The pull gives the direction and the magnitude the strength: a pull of length 3 with magnitude 1
// gives throttle 1, and one of length 0.2 with magnitude 0.5 gives 0.5.
struct ControlsCase {
    const char* name;
    Vector2 pull;
    float magnitude;
    VudovoravControls expected;
};

// The vudovorav faces up the track (+y), its right is +x.
TEST(VudovoravRulesTest, TheJoystickBecomesSteeringAndThrottle) {
    const Vector2 forward{0.0f, 1.0f};
    const Vector2 right{1.0f, 0.0f};
    // Steering jumps where the pull passes from sideways to behind: with magnitude 0.3, sideways
    // would give 0.3 and slightly behind gives 1.
    const ControlsCase cases[] = {
        {"straight ahead, fully pushed", {0.0f, 3.0f}, 1.0f, {0.0f, 1.0f}},
        {"ahead, half pushed", {0.0f, 0.2f}, 0.5f, {0.0f, 0.5f}},
        {"exactly sideways steers with the raw value", {2.0f, 0.0f}, 0.6f, {0.6f, 0.0f}},
        {"exactly to the left", {-2.0f, 0.0f}, 0.6f, {-0.6f, 0.0f}},
        {"slightly behind on the right: full lock, no throttle", {1.0f, -0.01f}, 0.3f, {1.0f, 0.0f}},
        {"slightly behind on the left", {-1.0f, -0.01f}, 0.3f, {-1.0f, 0.0f}},
        {"straight behind counts as right", {0.0f, -1.0f}, 1.0f, {1.0f, 0.0f}},
        {"a pull too short to have a direction", {0.000001f, 0.0f}, 1.0f, {0.0f, 0.0f}},
        {"not held", {0.0f, 1.0f}, 0.0f, {0.0f, 0.0f}},
    };
    for (const ControlsCase& test : cases) {
        const VudovoravControls controls =
            VudovoravRules::Controls(test.pull, test.magnitude, forward, right);
        EXPECT_NEAR(controls.Steering, test.expected.Steering, 1e-5f) << test.name;
        EXPECT_NEAR(controls.Motor, test.expected.Motor, 1e-5f) << test.name;
    }
}

TEST(VudovoravRulesTest, ABrokenPullOrMagnitudeGivesNoInput) {
    // NaN compares false with every number, so a plain limit check can let it through to the
    // vehicle.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(VudovoravRules::Controls({nan, 1.0f}, 1.0f, {0.0f, 1.0f}, {1.0f, 0.0f}), (VudovoravControls{}));
    EXPECT_EQ(VudovoravRules::Controls({0.0f, 1.0f}, nan, {0.0f, 1.0f}, {1.0f, 0.0f}), (VudovoravControls{}));
}

TEST(VudovoravRulesTest, TheTimerTriggersAndTheLastSecondsCountdown) {
    struct Case {
        double left;
        std::int64_t whole;
        std::string_view trigger;
        std::int64_t countdown;
    };
    // Seconds are rounded up and stop at 0: 4.01 becomes 5 and -0.5 becomes 0. LowTime starts at
    // exactly 5.0.
    const Case cases[] = {
        {30.0, 30, "", 0},      {5.2, 6, "", 0},        {5.0, 5, "LowTime", 5},   {4.01, 5, "LowTime", 5},
        {3.0, 3, "LowTime", 3}, {0.2, 1, "LowTime", 1}, {0.0, 0, "StaticRed", 0}, {-0.5, 0, "StaticRed", 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(VudovoravRules::WholeSecondsLeft(test.left), test.whole) << test.left;
        EXPECT_EQ(VudovoravRules::TimerTrigger(test.left), test.trigger) << test.left;
        // The countdown works on the rounded seconds: 5.2 becomes 6, which is above 5 and gives 0,
        // meaning no countdown.
        EXPECT_EQ(VudovoravRules::CountdownSecond(VudovoravRules::WholeSecondsLeft(test.left)),
                  test.countdown)
            << test.left;
    }
}

}  // namespace
}  // namespace tobrins::vudovorav
