#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <string_view>
#include <vector>

#include "field/view/AudioParams.h"
#include "field/view/LayerMixer.h"
#include "field/view/MusicTypeEvent.h"
#include "field/view/SoundPoolSettings.h"
#include "field/view/SoundTypeEvent.h"
#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

// The audio system's settings: the pool size of each pooled layer, what each sound and music type
// plays, and the mixer group of each layer.
//
// The lookups refuse what would leave the audio half set up (a layer without its mixer group or its
// pool, a type or layer given twice) with an AudioSettingsError naming it. A sound event without
// clips is logged and left out, so its type counts as one the settings lack.
class AudioSettings : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "AudioSettings";

    std::vector<view::SoundPoolSettings> soundPoolSettings;
    std::vector<SoundTypeEvent> soundEvents;
    std::vector<MusicTypeEvent> musicEvents;
    std::vector<LayerMixer> mixers;

    std::map<AudioLayer, AudioMixerGroup> GetMixers() const;
    std::map<common::MusicType, MusicEvent> GetMusicEvents() const;
    // Each event with its layer derived.
    std::map<common::SoundType, SoundEvent> GetSoundEvents() const;
    std::map<AudioLayer, view::SoundPoolSettings> GetSoundPoolSettings() const;
    AudioParams GetParams() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AudioSettings>& type) {
        type.Name("AudioSettings")
            .Base<platform::assets::DataAsset>()
            .Field("soundPoolSettings", &AudioSettings::soundPoolSettings)
            .Field("soundEvents", &AudioSettings::soundEvents)
            .Field("musicEvents", &AudioSettings::musicEvents)
            .Field("mixers", &AudioSettings::mixers);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::AudioSettings)
