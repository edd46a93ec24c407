/*
 * Keeps keyframes sorted by time and computes values between them. The constructor and Line both
 * feed their keys through AddKey, which filters and places them, so Evaluate can rely on the order
 * for its binary search. Evaluate settles the ends first, then finds the segment and blends its
 * two keys.
 */
#include "platform/engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Logger.h"

namespace tobrins::platform::engine::tween {
namespace {

const log::FeatureLog& AnimationCurveLog() {
    static const log::FeatureLog log{"AnimationCurve"};
    return log;
}

// Infinite tangents pass because Evaluate reads them as steps; a NaN tangent would spread into the
// Hermite sum.
bool IsUsable(const Keyframe& key) {
    return std::isfinite(key.time) && std::isfinite(key.value) && !std::isnan(key.inTangent) &&
           !std::isnan(key.outTangent);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : interpolation_(interpolation) {
    keys_.reserve(keys.size());
    for (const auto& key : keys) {
        AddKey(key);
    }
}

AnimationCurve AnimationCurve::Line(double time0, double value0, double time1, double value1) {
    const double span = time1 - time0;
    // With the chord's slope at both ends the Hermite cubic collapses to a straight line. Equal
    // times get slope 0 instead of a division by zero.
    const double slope = span != 0.0 ? (value1 - value0) / span : 0.0;
    return AnimationCurve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
    if (!IsUsable(key)) {
        AnimationCurveLog().Warning("dropped a key that is not a number (time {}, value {})", key.time,
                                    key.value);
        return;
    }
    // After every key of the same time, so keys given in order stay in order.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](double time, const Keyframe& k) { return time < k.time; });
    keys_.insert(at, key);
}

double AnimationCurve::Evaluate(double time) const {
    if (keys_.empty()) {
        return 0.0;
    }
    if (std::isnan(time) || time <= keys_.front().time) {
        return keys_.front().value;
    }
    // The first key after the time; the one before it starts the segment.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](double t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    if (time == k0.time) {
        return k0.value;
    }
    // Never zero, since k0.time < time < k1.time here. Keys at 2 and 6 with time 3 give span 4 and
    // s = 0.25.
    const double span = k1.time - k0.time;
    const double s = (time - k0.time) / span;
    if (interpolation_ == CurveInterpolation::Linear) {
        return k0.value + (k1.value - k0.value) * s;
    }
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        // An infinite tangent is a step: the value holds until the next key.
        return k0.value;
    }
    // Hermite weights: at s = 0.5 they are 0.5, 0.125, 0.5 and -0.125. Tangents are slopes per
    // unit of time, so span scales them to the 0..1 range of s.
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double h00 = 2.0 * s3 - 3.0 * s2 + 1.0;
    const double h10 = s3 - 2.0 * s2 + s;
    const double h01 = -2.0 * s3 + 3.0 * s2;
    const double h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace tobrins::platform::engine::tween
