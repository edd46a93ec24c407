#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "platform/engine/tween/AnimationCurve.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/common/EmitterCurveKey.h"

namespace tobrins::ui::common {

// What shapes a group of reward flights: how many icons a sender sends, their delay, scatter,
// speed and eases, and the pool those icons come from. An emitter reads only the motion; the
// count and the pool sizes are the sender's and the pool's.
struct EmitterParameters {
    std::int32_t Count = 0;
    bool HasRandomDelay = false;
    bool NeedsExplosion = false;
    float ExplosionRadius = 0.0f;
    // Canvas units per second.
    float Speed = 0.0f;
    // Seconds between a flight's start and its move.
    float Delay = 0.0f;
    float ExplodeDuration = 0.0f;
    // Eases of the horizontal and the vertical move (progress 0..1 to eased progress); an empty
    // curve moves linearly.
    platform::engine::tween::AnimationCurve CurveX;
    platform::engine::tween::AnimationCurve CurveY;
    // Emitters made for the pool at the scene's start, and the most it keeps.
    std::int32_t DefaultCapacity = 50;
    std::int32_t MaxObjectsCount = 100;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EmitterParameters>& type) {
        using P = EmitterParameters;
        type.Name("EmitterParameters")
            .Field("Count", &P::Count)
            .Field("HasRandomDelay", &P::HasRandomDelay)
            .Field("NeedsExplosion", &P::NeedsExplosion)
            .Field("ExplosionRadius", &P::ExplosionRadius)
            .Field("Speed", &P::Speed)
            .Field("Delay", &P::Delay)
            .Field("ExplodeDuration", &P::ExplodeDuration)
            .Property(
                "CurveX", [](const P& p) { return EmitterCurveKey::FromCurve(p.CurveX); },
                [](P& p, std::vector<EmitterCurveKey>&& keys) { p.CurveX = EmitterCurveKey::ToCurve(keys); })
            .Property(
                "CurveY", [](const P& p) { return EmitterCurveKey::FromCurve(p.CurveY); },
                [](P& p, std::vector<EmitterCurveKey>&& keys) { p.CurveY = EmitterCurveKey::ToCurve(keys); })
            .Field("DefaultCapacity", &P::DefaultCapacity)
            .Field("MaxObjectsCount", &P::MaxObjectsCount);
    }
};

}  // namespace tobrins::ui::common

TOBRINS_REFLECT_EXTERN(tobrins::ui::common::EmitterParameters)
