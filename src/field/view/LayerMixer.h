/*
 * Pairs a layer number with a mixer group and describes both fields to the reflection system.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "field/view/AudioMixerGroup.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

struct LayerMixer {
    // An AudioLayer.
    std::int32_t Layer = 0;
    AudioMixerGroup MixerGroup;

    // Being a template, the body is instantiated only where Describe is used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LayerMixer>& type) {
        type.Name("LayerMixer")
            .Field("Layer", &LayerMixer::Layer)
            .Field("MixerGroup", &LayerMixer::MixerGroup);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::LayerMixer)
