#pragma once

#include <cstdint>
#include <deque>

#include "common/SoundType.h"

namespace tobrins::vudovorav {

// Lets a sound start at most `soundsMax` times within `relaxTime` seconds of real time, so a burst
// of coins into one collector does not pile up a wall of coin sounds.
class AudioPlayerUtil {
public:
    AudioPlayerUtil(std::int32_t soundsMax, float relaxTime) : soundsMax_(soundsMax), relaxTime_(relaxTime) {}

    // Plays the sound unless the limit is reached.
    void PlayIfRequired(common::SoundType sound);

    // The limiter's own decision at real time `now` (seconds since start-up); true takes a start.
    bool TryStart(double now);

private:
    std::int32_t soundsMax_;
    float relaxTime_;
    std::deque<double> played_;
};

}  // namespace tobrins::vudovorav
