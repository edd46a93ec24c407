/*
 * Holds the program's current audio output and its one mixer, each created or set through statics.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioOutput.h"

namespace tobrins::platform::audio {
namespace {

AudioOutput*& Current() {
    static AudioOutput* current = nullptr;
    return current;
}

}  // namespace

AudioOutput& AudioDevice::Output() {
    static NullAudioOutput silent;
    AudioOutput* current = Current();
    // Callers need no null check: before SetOutput, or after SetOutput(nullptr), they get the
    // silent output.
    return current != nullptr ? *current : silent;
}

void AudioDevice::SetOutput(AudioOutput* output) {
    Current() = output;
}

AudioMixer& AudioDevice::Mixer() {
    static AudioMixer mixer;
    return mixer;
}

}  // namespace tobrins::platform::audio
