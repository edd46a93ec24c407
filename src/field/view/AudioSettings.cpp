/*
 * Turns the authored lists of the audio settings into maps keyed by layer or type. Each lookup
 * builds a fresh map, rejecting repeated keys on the way, and the two layer lookups then make a
 * second pass for required layers that are absent or unusable. GetParams runs all four, so a
 * caller gets a complete set or an exception.
 */
#include "field/view/AudioSettings.h"

#include <fmt/format.h>

#include "field/view/AudioSettingsError.h"
#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::SoundEvent)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::MusicEvent)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::SoundPoolSettings)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::SoundTypeEvent)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::MusicTypeEvent)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::AudioMixerGroup)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::LayerMixer)
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::AudioSettings)

namespace tobrins::field::view {
namespace {

// GetMixers requires a group for each layer listed here. A new layer has to be added by hand, or
// its absence goes unnoticed.
constexpr AudioLayer kMixedLayers[] = {AudioLayer::Sounds, AudioLayer::ShortSounds, AudioLayer::LongSounds,
                                       AudioLayer::SoundsWithEffect, AudioLayer::Music};
constexpr AudioLayer kPooledLayers[] = {AudioLayer::ShortSounds, AudioLayer::LongSounds,
                                        AudioLayer::SoundsWithEffect};

// emplace leaves the map as it is when the key exists, so the first entry is never overwritten.
// The number is the authored value, for finding the entry in the settings.
template <typename Key, typename Value>
void AddOnce(std::map<Key, Value>& map, Key key, Value value, std::string_view what, std::int32_t number) {
    if (!map.emplace(key, std::move(value)).second) {
        throw AudioSettingsError(fmt::format("The audio settings give {} {} twice", what, number));
    }
}

}  // namespace

std::map<AudioLayer, AudioMixerGroup> AudioSettings::GetMixers() const {
    std::map<AudioLayer, AudioMixerGroup> result;
    for (const LayerMixer& mixer : mixers) {
        AddOnce(result, static_cast<AudioLayer>(mixer.Layer), mixer.MixerGroup, "the mixer of layer",
                mixer.Layer);
    }
    for (const AudioLayer layer : kMixedLayers) {
        const auto found = result.find(layer);
        // A group without a name counts as absent, since sources address groups by name.
        if (found == result.end() || found->second.Name.empty()) {
            throw AudioSettingsError(
                fmt::format("The audio settings give no mixer group for the layer {}", NameOf(layer)));
        }
    }
    return result;
}

std::map<common::MusicType, MusicEvent> AudioSettings::GetMusicEvents() const {
    std::map<common::MusicType, MusicEvent> result;
    for (const MusicTypeEvent& music : musicEvents) {
        AddOnce(result, static_cast<common::MusicType>(music.Type), music.Event, "the music type",
                music.Type);
    }
    return result;
}

// Entries without clips are skipped before the duplicate check, so an empty entry and a filled one
// for the same type do not clash.
std::map<common::SoundType, SoundEvent> AudioSettings::GetSoundEvents() const {
    std::map<common::SoundType, SoundEvent> result;
    for (const SoundTypeEvent& sound : soundEvents) {
        if (sound.Event.AudioClips.empty()) {
            platform::log::Logger::Error("[Audio] The sound type {} has no clips; it is left out",
                                         sound.Type);
            continue;
        }
        // The layer is derived on a copy, which leaves the settings as authored.
        SoundEvent event = sound.Event;
        event.SetLayer();
        AddOnce(result, static_cast<common::SoundType>(sound.Type), std::move(event), "the sound type",
                sound.Type);
    }
    return result;
}

std::map<AudioLayer, view::SoundPoolSettings> AudioSettings::GetSoundPoolSettings() const {
    std::map<AudioLayer, view::SoundPoolSettings> result;
    for (const view::SoundPoolSettings& pool : soundPoolSettings) {
        AddOnce(result, static_cast<AudioLayer>(pool.Layer), pool, "the pool of layer", pool.Layer);
    }
    for (const AudioLayer layer : kPooledLayers) {
        const auto found = result.find(layer);
        // A pool size of 0 is refused like an absent pool; 1 is the smallest accepted.
        if (found == result.end() || found->second.MaxPoolSize < 1) {
            throw AudioSettingsError(fmt::format(
                "The audio settings give the layer {} no pool of at least one source", NameOf(layer)));
        }
    }
    return result;
}

AudioParams AudioSettings::GetParams() const {
    // The order must match the members of AudioParams. The braces evaluate left to right, so a
    // mixer error is reported before any other.
    return AudioParams{GetMixers(), GetMusicEvents(), GetSoundEvents(), GetSoundPoolSettings()};
}

}  // namespace tobrins::field::view
