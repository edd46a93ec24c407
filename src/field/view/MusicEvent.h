/*
 * Pairs a clip with the volume and pitch that MusicSystem sets on its source, and registers the
 * three by name for reflection.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/assets/AssetDependency.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

// What one music type plays, looped.
struct MusicEvent {
    // May be empty: MusicSystem::Play then leaves the source's clip as it is, and HasAudioClip
    // answers false.
    platform::assets::AssetDependency<platform::audio::AudioClip> AudioClip;
    float Volume = 1.0f;
    float Pitch = 1.0f;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MusicEvent>& type) {
        type.Name("MusicEvent")
            .Field("AudioClip", &MusicEvent::AudioClip)
            .Field("Volume", &MusicEvent::Volume)
            .Field("Pitch", &MusicEvent::Pitch);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::MusicEvent)
