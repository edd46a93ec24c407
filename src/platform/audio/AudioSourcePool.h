#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace tobrins::platform::audio {

class AudioOutput;

// A fixed set of sources for one mixer group, made once and reused, so playing a sound never
// makes a source.
//
// A source is busy while it plays or while someone has taken it; a one-shot frees its source by
// ending. When every source is busy, a new sound cuts off the one that started longest ago among
// those not taken: a burst of sounds drops its oldest rather than the newest.
class AudioSourcePool {
public:
    // A size below 1 is raised to 1 with a warning, so the pool can always play.
    AudioSourcePool(AudioOutput& output, std::string group, std::size_t size);
    AudioSourcePool(const AudioSourcePool&) = delete;
    AudioSourcePool& operator=(const AudioSourcePool&) = delete;

    const std::string& Group() const { return group_; }
    std::size_t Size() const { return slots_.size(); }
    AudioSource& Source(std::size_t index) { return *slots_.at(index).source; }
    const AudioSource& Source(std::size_t index) const { return *slots_.at(index).source; }

    // A source for the caller alone until Return, reset to the pool's group, volume 1, pitch 1,
    // no loop and no clip. nullptr (with a warning) when every source is taken.
    AudioSource* Take();
    // Stops the source and gives it back; a source of another pool, or one not taken, is refused
    // with a warning.
    void Return(AudioSource& source);

    // Plays the clip on a source of the pool and returns it, or nullptr when every source is taken.
    // A one-shot frees its source when it ends; a looped one plays until its source is stopped.
    AudioSource* PlayOneShot(const AudioClip& clip, float volume = 1.0f);
    AudioSource* PlayLooped(const AudioClip& clip, float volume = 1.0f);

    // Stops every source, taken ones too; taken ones stay taken.
    void StopAll();
    std::size_t PlayingCount() const;

private:
    struct Slot {
        std::unique_ptr<AudioSource> source;
        bool taken = false;
        // When the pool last started something on it; the lowest is cut first.
        std::uint64_t startedOrder = 0;
    };

    // The slot for a new sound: the first free one, else the oldest not taken; nullptr if all taken.
    Slot* Pick();
    void Reset(AudioSource& source) const;
    AudioSource* PlayOn(const AudioClip& clip, float volume, bool loop);

    std::string group_;
    std::vector<Slot> slots_;
    std::uint64_t nextOrder_ = 1;
};

}  // namespace tobrins::platform::audio
