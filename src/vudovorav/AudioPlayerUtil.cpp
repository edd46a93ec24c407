/*
 * Keeps the times of recent starts, oldest first, and plays a sound only if TryStart records a new
 * one.
 */
#include "vudovorav/AudioPlayerUtil.h"

#include "platform/time/FrameClock.h"
#include "vudovorav/VudovoravAudio.h"

namespace tobrins::vudovorav {

void AudioPlayerUtil::PlayIfRequired(common::SoundType sound) {
    if (TryStart(platform::time::FrameClock::Current().RealtimeSinceStartup())) {
        VudovoravAudio::Play(sound);
    }
}

bool AudioPlayerUtil::TryStart(double now) {
    if (static_cast<std::int64_t>(played_.size()) >= soundsMax_) {
        // With a limit of 2 in 0.5 seconds and starts at 0 and 0.25, 0.375 is refused and 0.5
        // replaces the oldest.
        if (played_.empty() || now - played_.front() < relaxTime_) {
            return false;
        }
        played_.pop_front();
    }
    played_.push_back(now);
    return true;
}

}  // namespace tobrins::vudovorav
