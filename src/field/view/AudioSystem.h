#pragma once

#include "field/view/SoundController.h"

namespace tobrins::field::view {

// The game's audio, reachable from anywhere once it exists: code that may run before it (or in
// tests without it) checks Instance() and stays silent when there is none.
class AudioSystem {
public:
    explicit AudioSystem(SoundController& sound) : sound_(sound) {}
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    SoundController& Sound() const { return sound_; }

    // nullptr until an audio system is installed.
    static AudioSystem* Instance() { return Current(); }
    // nullptr uninstalls; the caller keeps the system alive while it is installed.
    static void SetInstance(AudioSystem* system);

private:
    static AudioSystem*& Current() {
        static AudioSystem* current = nullptr;
        return current;
    }

    SoundController& sound_;
};

}  // namespace tobrins::field::view
