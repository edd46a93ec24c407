#pragma once

namespace tobrins::platform::audio {

class AudioMixer;
class AudioOutput;

// Where the game's sound goes for this process: the output the sources play on (the sound device
// once a window opened one, else a silent output) and the mixer whose levels it applies.
class AudioDevice {
public:
    AudioDevice() = delete;

    // The output set last, or the process's silent output.
    static AudioOutput& Output();
    // The caller keeps the output alive while it is set, and sources made on it must go before it;
    // nullptr goes back to the silent output.
    static void SetOutput(AudioOutput* output);

    static AudioMixer& Mixer();
};

}  // namespace tobrins::platform::audio
