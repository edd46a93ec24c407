/*
 * Sorts a sound into a layer by its effect flag and clip lengths, and picks the clip to play.
 */
#include "field/view/SoundEvent.h"

#include <random>

namespace tobrins::field::view {

void SoundEvent::SetLayer() {
    if (WithEffect) {
        Layer = AudioLayer::SoundsWithEffect;
        return;
    }
    // Clips of 0.4 and 1.2 seconds give LongSounds; one of exactly 1.0 is still short. With no
    // clips the layer keeps its value.
    for (const auto& clip : AudioClips) {
        if (clip && clip->lengthSeconds > kShortClipSeconds) {
            Layer = AudioLayer::LongSounds;
            return;
        }
        Layer = AudioLayer::ShortSounds;
    }
}

const platform::audio::AudioClip* SoundEvent::GetClip() const {
    if (AudioClips.empty()) {
        return nullptr;
    }
    if (AudioClips.size() == 1) {
        return AudioClips.front().Get().get();
    }
    // Static, so one generator is seeded once and serves all events.
    static std::minstd_rand random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> pick(0, AudioClips.size() - 1);
    return AudioClips[pick(random)].Get().get();
}

}  // namespace tobrins::field::view
