#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

// How many sources a pooled layer owns; they are made once, at start-up.
struct SoundPoolSettings {
    // An AudioLayer.
    std::int32_t Layer = 0;
    std::int32_t MaxPoolSize = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SoundPoolSettings>& type) {
        type.Name("SoundPoolSettings")
            .Field("Layer", &SoundPoolSettings::Layer)
            .Field("MaxPoolSize", &SoundPoolSettings::MaxPoolSize);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::SoundPoolSettings)
