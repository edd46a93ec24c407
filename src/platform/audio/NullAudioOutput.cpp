/*
 * Turns each start into a log entry with the source's settings at that moment; a source without a
 * clip is logged under an empty key.
 */
#include "platform/audio/NullAudioOutput.h"

#include "platform/audio/AudioSource.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::audio {

void NullAudioOutput::Play(const AudioSource& source) {
    const AudioClip* clip = source.Clip();
    log_.Add({clip != nullptr ? clip->key : std::string(), time::FrameClock::Current().UnscaledTime(),
              source.Loop(), source.Volume(), source.OutputGroup()});
}

}  // namespace tobrins::platform::audio
