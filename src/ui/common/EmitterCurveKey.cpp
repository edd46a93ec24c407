/*
 * Converts an ease curve between the engine's keyframes and the flat key list that the described
 * CurveX and CurveY properties of the emitter parameters read and write.
 */
#include "ui/common/EmitterCurveKey.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::ui::common {

std::vector<EmitterCurveKey> EmitterCurveKey::FromCurve(
    const platform::engine::tween::AnimationCurve& curve) {
    std::vector<EmitterCurveKey> keys;
    keys.reserve(curve.Keys().size());
    for (const auto& key : curve.Keys()) {
        keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    }
    return keys;
}

// Keys go over in the order given, without sorting; an empty list gives a curve with no keys.
platform::engine::tween::AnimationCurve EmitterCurveKey::ToCurve(const std::vector<EmitterCurveKey>& keys) {
    std::vector<platform::engine::tween::Keyframe> frames;
    frames.reserve(keys.size());
    for (const EmitterCurveKey& key : keys) {
        frames.push_back({key.Time, key.Value, key.InTangent, key.OutTangent});
    }
    return platform::engine::tween::AnimationCurve(std::move(frames));
}

}  // namespace tobrins::ui::common

TOBRINS_REFLECT_INSTANTIATE(tobrins::ui::common::EmitterCurveKey)
