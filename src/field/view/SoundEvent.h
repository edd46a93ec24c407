#pragma once

#include "platform/reflect/ExternType.h"

#include <vector>

#include "field/view/AudioLayer.h"
#include "platform/assets/AssetDependency.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

// What one sound type plays: one of its clips at its volume and pitch, in the layer its clips'
// lengths give it.
struct SoundEvent {
    // Clips longer than this make a sound long: it gets a pool whose sources stay busy longer.
    static constexpr double kShortClipSeconds = 1.0;

    std::vector<platform::assets::AssetDependency<platform::audio::AudioClip>> AudioClips;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool WithEffect = false;
    // Not authored: SetLayer derives it when the settings are read.
    AudioLayer Layer = AudioLayer::Sounds;

    // With an effect the sound goes to its own layer; else it is short only when all its clips are.
    void SetLayer();
    // The only clip, or one picked at random; nullptr when that clip could not be read.
    const platform::audio::AudioClip* GetClip() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SoundEvent>& type) {
        type.Name("SoundEvent")
            .Field("AudioClips", &SoundEvent::AudioClips)
            .Field("Volume", &SoundEvent::Volume)
            .Field("Pitch", &SoundEvent::Pitch)
            .Field("WithEffect", &SoundEvent::WithEffect);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::SoundEvent)
