#pragma once

#include <vector>

namespace tobrins::platform::engine::tween {

// One point of a curve. The tangents are slopes (value per unit of time) on either side of the
// key; only Hermite curves read them.
struct Keyframe {
    double time = 0.0;
    double value = 0.0;
    double inTangent = 0.0;
    double outTangent = 0.0;
};

enum class CurveInterpolation {
    // Straight lines between keys; tangents are ignored.
    Linear,
    // Cubic Hermite segments through the keys with the keys' tangents.
    Hermite,
};

// A value as a function of time, given by keyframes: custom eases (time and value 0..1) and
// authored tracks such as a camera dolly's position over a cutscene. Outside the keys the curve
// holds the first or last value; an empty curve is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time (keys at equal times keep their order); a key with a time or
    // value that is not a finite number is dropped with a warning.
    explicit AnimationCurve(std::vector<Keyframe> keys,
                            CurveInterpolation interpolation = CurveInterpolation::Hermite);

    // A straight line from (time0, value0) to (time1, value1), the same in either interpolation.
    static AnimationCurve Line(double time0, double value0, double time1, double value1);

    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool IsEmpty() const { return keys_.empty(); }

    CurveInterpolation Interpolation() const { return interpolation_; }
    void SetInterpolation(CurveInterpolation interpolation) { interpolation_ = interpolation; }

    // At a key's time the result is exactly that key's value (the first, when keys share a time).
    double Evaluate(double time) const;

private:
    std::vector<Keyframe> keys_;
    CurveInterpolation interpolation_ = CurveInterpolation::Hermite;
};

}  // namespace tobrins::platform::engine::tween
