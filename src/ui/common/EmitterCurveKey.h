#pragma once

#include "platform/reflect/ExternType.h"

#include <vector>

#include "platform/engine/tween/AnimationCurve.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ui::common {

// One key of an emitter's ease curve as the settings write it: progress 0..1 to eased progress,
// with the slopes on either side.
struct EmitterCurveKey {
    double Time = 0.0;
    double Value = 0.0;
    double InTangent = 0.0;
    double OutTangent = 0.0;

    static std::vector<EmitterCurveKey> FromCurve(const platform::engine::tween::AnimationCurve& curve);
    static platform::engine::tween::AnimationCurve ToCurve(const std::vector<EmitterCurveKey>& keys);

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EmitterCurveKey>& type) {
        type.Name("EmitterCurveKey")
            .Field("time", &EmitterCurveKey::Time)
            .Field("value", &EmitterCurveKey::Value)
            .Field("inTangent", &EmitterCurveKey::InTangent)
            .Field("outTangent", &EmitterCurveKey::OutTangent);
    }
};

}  // namespace tobrins::ui::common

TOBRINS_REFLECT_EXTERN(tobrins::ui::common::EmitterCurveKey)
