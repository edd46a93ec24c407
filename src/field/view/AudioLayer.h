#pragma once

#include <cstdint>
#include <string_view>

namespace tobrins::field::view {

// The mixer layers of the audio. Sounds names the sound mixer (above the three pooled layers) and
// has no pool of its own; Music is the music source's. The numbers key the audio settings.
enum class AudioLayer : std::int32_t {
    Sounds = 0,
    ShortSounds = 1,
    LongSounds = 2,
    SoundsWithEffect = 3,
    Music = 4,
};

constexpr std::string_view NameOf(AudioLayer layer) {
    switch (layer) {
        case AudioLayer::Sounds:
            return "Sounds";
        case AudioLayer::ShortSounds:
            return "ShortSounds";
        case AudioLayer::LongSounds:
            return "LongSounds";
        case AudioLayer::SoundsWithEffect:
            return "SoundsWithEffect";
        case AudioLayer::Music:
            return "Music";
    }
    return "Unknown";
}

}  // namespace tobrins::field::view
