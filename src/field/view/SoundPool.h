#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/SoundType.h"
#include "field/view/AudioLayer.h"
#include "platform/audio/AudioSourcePool.h"

namespace tobrins::platform::audio {
class AudioOutput;
class AudioSource;
}  // namespace tobrins::platform::audio

namespace tobrins::field::view {

// The sources of one pooled layer, all made when the pool is, and handed out round-robin: a new
// sound takes the next source that is not playing, and when every source plays, the first one.
class SoundPool {
public:
    // The sources send to the group; maxPoolSize is at least 1 (the settings make sure).
    SoundPool(platform::audio::AudioOutput& output, AudioLayer layer, std::string group,
              std::size_t maxPoolSize);
    SoundPool(const SoundPool&) = delete;
    SoundPool& operator=(const SoundPool&) = delete;

    AudioLayer Layer() const { return layer_; }
    std::size_t Size() const { return sources_.Size(); }
    const platform::audio::AudioSource& Source(std::size_t index) const { return sources_.Source(index); }
    // The type last played on the slot, None once it is free again.
    common::SoundType TypeAt(std::size_t index) const { return types_.at(index); }
    // The slot the next sound tries first.
    std::size_t PoolIndex() const { return poolIndex_; }

    // The source the type plays on next, marked with the type.
    platform::audio::AudioSource& GetSource(common::SoundType type);
    // Stops every playing source of the type.
    void Stop(common::SoundType type);
    void StopAll();
    // Frees the slots whose sound ended and aims the next sound past the ones still playing.
    void Refresh();

private:
    void StopSlot(std::size_t index);

    AudioLayer layer_;
    platform::audio::AudioSourcePool sources_;
    std::vector<common::SoundType> types_;
    std::size_t poolIndex_ = 0;
};

}  // namespace tobrins::field::view
