#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

// The audio system's settings (mixers, sound and music events, pools). Its contents are the audio
// system's; the asset layer only loads it and hands it out.
class AudioSettings : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "AudioSettings";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AudioSettings>& type) {
        type.Name("AudioSettings").Base<platform::assets::DataAsset>();
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::AudioSettings)
