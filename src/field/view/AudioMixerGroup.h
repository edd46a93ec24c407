#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

// A mixer group as the settings author it: its name (what sources send to), the group above it,
// and the volume parameter it exposes with its level in decibels.
struct AudioMixerGroup {
    std::string Name;
    std::string Parent;
    std::string VolumeParameter;
    float Volume = 0.0f;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AudioMixerGroup>& type) {
        type.Name("AudioMixerGroup")
            .Field("Name", &AudioMixerGroup::Name)
            .Field("Parent", &AudioMixerGroup::Parent)
            .Field("VolumeParameter", &AudioMixerGroup::VolumeParameter)
            .Field("Volume", &AudioMixerGroup::Volume);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::AudioMixerGroup)
