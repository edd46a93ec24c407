/*
 * Checks the ease functions and the animation curves against values worked out by hand. An ease
 * maps a progress of 0..1 to a value that begins at 0 and ends at 1, while a curve turns a time
 * into a value by interpolating between sorted keys. Both hold their end values outside their
 * range, and both are fed a NaN, as the progress or as the time of a key.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/tween/AnimationCurve.h"
#include "platform/engine/tween/Ease.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::engine::tween {
namespace {

TEST(EaseTest, ValuesAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        const char* name;
        double half;
    };
    // Worked out from the usual formulas at 0.5: InCirc is 1 - sqrt(1 - 0.25), InSine is 1 -
    // cos(pi / 4), and an Out value is 1 minus its In value, as with 0.125 and 0.875 for the cubic
    // pair.
    const std::vector<Case> cases = {
        {Ease::Linear, "Linear", 0.5},
        {Ease::InSine, "InSine", 1.0 - std::sqrt(0.5)},
        {Ease::OutSine, "OutSine", std::sqrt(0.5)},
        {Ease::InOutSine, "InOutSine", 0.5},
        {Ease::InQuad, "InQuad", 0.25},
        {Ease::OutQuad, "OutQuad", 0.75},
        {Ease::InOutQuad, "InOutQuad", 0.5},
        {Ease::InCubic, "InCubic", 0.125},
        {Ease::OutCubic, "OutCubic", 0.875},
        {Ease::InOutCubic, "InOutCubic", 0.5},
        {Ease::InCirc, "InCirc", 1.0 - std::sqrt(0.75)},
        {Ease::OutCirc, "OutCirc", std::sqrt(0.75)},
        {Ease::InOutCirc, "InOutCirc", 0.5},
        // 2.70158 * 0.125 - 1.70158 * 0.25
        {Ease::InBack, "InBack", -0.0876975},
        {Ease::OutBack, "OutBack", 1.0876975},
        {Ease::InOutBack, "InOutBack", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, without a tolerance, so no rounding error may be left
        // where an ease starts and lands.
        EXPECT_EQ(EaseValue(c.ease, 0.0), 0.0);
        EXPECT_NEAR(EaseValue(c.ease, 0.5), c.half, 1e-9);
        EXPECT_EQ(EaseValue(c.ease, 1.0), 1.0);
        // Outside 0..1 (and for a broken progress) the ends hold exactly.
        EXPECT_EQ(EaseValue(c.ease, -0.5), 0.0);
        EXPECT_EQ(EaseValue(c.ease, 1.5), 1.0);
        // NaN is neither below 0 nor above 1, so a plain pair of range checks would let it
        // through; it counts as progress 0.
        EXPECT_EQ(EaseValue(c.ease, std::numeric_limits<double>::quiet_NaN()), 0.0);
    }
}

TEST(EaseTest, BackEasesOvershootAndInOutEasesAreSymmetric) {
    // The overshoot of 1.70158 makes InBack dip to about -0.1 and OutBack rise to about 1.1.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.3), 2.70158 * 0.027 - 1.70158 * 0.09, 1e-12);
    EXPECT_LT(EaseValue(Ease::InBack, 0.3), 0.0);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7), 1.0);
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutCirc, Ease::InOutBack}) {
        for (double t : {0.1, 0.25, 0.4}) {
            // The second half mirrors the first: InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75,
            // which add up to 1.
            EXPECT_NEAR(EaseValue(ease, t) + EaseValue(ease, 1.0 - t), 1.0, 1e-9)
                << static_cast<int>(ease) << " " << t;
        }
    }
}

TEST(AnimationCurveTest, LinearCurveInterpolatesAndHoldsOutsideItsKeys) {
    // Keys given out of order are sorted.
    const AnimationCurve curve({{2.0, 10.0}, {0.0, 0.0}, {1.0, 4.0}}, CurveInterpolation::Linear);
    struct Case {
        double time;
        double value;
    };
    for (const Case c : {Case{-1.0, 0.0}, Case{0.0, 0.0}, Case{0.25, 1.0}, Case{1.0, 4.0}, Case{1.5, 7.0},
                         Case{2.0, 10.0}, Case{5.0, 10.0}}) {
        EXPECT_DOUBLE_EQ(curve.Evaluate(c.time), c.value) << c.time;
    }
}

TEST(AnimationCurveTest, HermiteCurveFollowsTheTangents) {
    // Flat tangents at both ends give the smooth step 3s^2 - 2s^3.
    const AnimationCurve smooth({{0.0, 0.0, 0.0, 0.0}, {2.0, 1.0, 0.0, 0.0}});
    // Time is scaled to the segment first: 0.5 of 2.0 is s = 0.25, which gives 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_DOUBLE_EQ(smooth.Evaluate(0.5), 3 * 0.0625 - 2 * 0.015625);
    EXPECT_DOUBLE_EQ(smooth.Evaluate(1.0), 0.5);
    EXPECT_EQ(smooth.Evaluate(2.0), 1.0);
    // Tangents equal to the slope make a straight line.
    const AnimationCurve line = AnimationCurve::Line(0.0, 1.0, 4.0, 3.0);
    EXPECT_DOUBLE_EQ(line.Evaluate(1.0), 1.5);
    EXPECT_DOUBLE_EQ(line.Evaluate(3.0), 2.5);
    // A steep start overshoots the end value before landing on it.
    const AnimationCurve overshoot({{0.0, 0.0, 0.0, 4.0}, {1.0, 1.0, 0.0, 0.0}});
    // At 0.7 the end value contributes 0.784 and the starting slope adds 4 * 0.063 = 0.252, about
    // 1.036 together.
    EXPECT_GT(overshoot.Evaluate(0.7), 1.0);
    // An infinite tangent holds the value until the next key.
    const AnimationCurve step({{0.0, 2.0, 0.0, std::numeric_limits<double>::infinity()}, {1.0, 5.0}});
    EXPECT_EQ(step.Evaluate(0.99), 2.0);
    EXPECT_EQ(step.Evaluate(1.0), 5.0);
}

TEST(AnimationCurveTest, EmptyCurveAndBrokenKeys) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3), 0.0);
    log::ScopedLogCapture capture;
    const AnimationCurve curve({{0.0, 1.0}, {std::numeric_limits<double>::quiet_NaN(), 5.0}, {1.0, 3.0}},
                               CurveInterpolation::Linear);
    // The key with a NaN time is left out, since it has no place in a sorted order. The other two
    // give 2.0 half way from 1.0 to 3.0.
    EXPECT_EQ(curve.Keys().size(), 2u);
    EXPECT_TRUE(capture.Contains("not a number", log::LogLevel::Warning));
    EXPECT_DOUBLE_EQ(curve.Evaluate(0.5), 2.0);
    // A single key is a constant.
    EXPECT_EQ(AnimationCurve({{3.0, 7.0}}).Evaluate(-10.0), 7.0);
}

}  // namespace
}  // namespace tobrins::platform::engine::tween
