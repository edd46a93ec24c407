#pragma once

#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioOutput.h"

namespace tobrins::platform::audio {

// The output of headless runs: nothing is heard, but every start is written to the log.
class NullAudioOutput : public AudioOutput {
public:
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource&) override {}
    void Pause(const AudioSource&) override {}
    void Resume(const AudioSource&) override {}
    void Update(const AudioSource&) override {}

    const AudioLog& Log() const { return log_; }
    AudioLog& Log() { return log_; }

private:
    AudioLog log_;
};

}  // namespace tobrins::platform::audio
