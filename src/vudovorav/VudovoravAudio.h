#pragma once

#include "common/MusicType.h"
#include "common/SoundType.h"

namespace tobrins::vudovorav {

// The drive's sounds and music through the game's audio controller; silent while there is none
// (headless tests, or before the audio has started).
struct VudovoravAudio {
    static void Play(common::SoundType sound);
    // Restarts the sound rather than letting a second one pile on it.
    static void StopAndPlay(common::SoundType sound);
    static void PlayLooped(common::SoundType sound);
    static void Stop(common::SoundType sound);
    static void PlayMusic(common::MusicType music);
};

}  // namespace tobrins::vudovorav
