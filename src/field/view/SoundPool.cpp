/*
 * Hands out a fixed set of audio sources and keeps in types_, index by index, the sound type each
 * was taken for. GetSource marks a slot, StopSlot clears it, and Refresh clears the slots whose
 * sound ended by itself.
 */
#include "field/view/SoundPool.h"

#include "platform/audio/AudioSource.h"

namespace tobrins::field::view {

// types_ takes its size from sources_, so sources_ must stay declared before it.
SoundPool::SoundPool(platform::audio::AudioOutput& output, AudioLayer layer, std::string group,
                     std::size_t maxPoolSize)
    : layer_(layer),
      sources_(output, std::move(group), maxPoolSize),
      types_(sources_.Size(), common::SoundType::None) {}

// With 3 slots all playing and poolIndex_ 0, the search passes 1 and 2, wraps to 0 and takes that
// slot; poolIndex_ then becomes 1.
platform::audio::AudioSource& SoundPool::GetSource(common::SoundType type) {
    std::size_t index = poolIndex_;
    while (sources_.Source(index).IsPlaying()) {
        index = (index + 1) % Size();
        if (index == 0) {
            break;  // every source busy: the first one is cut
        }
    }
    types_[index] = type;
    poolIndex_ = (index + 1) % Size();
    return sources_.Source(index);
}

void SoundPool::StopSlot(std::size_t index) {
    platform::audio::AudioSource& source = sources_.Source(index);
    source.Stop();
    source.SetLoop(false);
    types_[index] = common::SoundType::None;
}

void SoundPool::Stop(common::SoundType type) {
    for (std::size_t index = 0; index < Size(); ++index) {
        // A mark outlasts its sound until the next Refresh, hence the check that the source still
        // plays.
        if (types_[index] == type && sources_.Source(index).IsPlaying()) {
            StopSlot(index);
        }
    }
}

void SoundPool::StopAll() {
    for (std::size_t index = 0; index < Size(); ++index) {
        if (sources_.Source(index).IsPlaying()) {
            StopSlot(index);
        }
    }
}

void SoundPool::Refresh() {
    std::size_t playing = 0;
    for (std::size_t index = 0; index < Size(); ++index) {
        if (sources_.Source(index).IsPlaying()) {
            ++playing;
        } else {
            types_[index] = common::SoundType::None;
        }
    }
    poolIndex_ = playing > 0 ? playing - 1 : 0;
}

}  // namespace tobrins::field::view
