/*
 * Forwards each request to the sound or music part of the audio controller, which is looked up
 * anew on every call.
 */
#include "vudovorav/VudovoravAudio.h"

#include "field/view/AudioSystem.h"
#include "field/view/IMusicController.h"
#include "field/view/ISoundController.h"

namespace tobrins::vudovorav {

using field::view::AudioSystem;
using field::view::IAudioController;

void VudovoravAudio::Play(common::SoundType sound) {
    // Nothing is queued: a request made while there is no controller is dropped, and a caller that
    // still wants the sound must ask again.
    if (IAudioController* audio = AudioSystem::Instance()) {
        audio->Sound().Play(sound);
    }
}

void VudovoravAudio::StopAndPlay(common::SoundType sound) {
    if (IAudioController* audio = AudioSystem::Instance()) {
        audio->Sound().StopAndPlay(sound);
    }
}

void VudovoravAudio::PlayLooped(common::SoundType sound) {
    if (IAudioController* audio = AudioSystem::Instance()) {
        audio->Sound().PlayLooped(sound);
    }
}

void VudovoravAudio::Stop(common::SoundType sound) {
    if (IAudioController* audio = AudioSystem::Instance()) {
        audio->Sound().Stop(sound);
    }
}

// Music goes through its own controller, so Stop, which takes a sound type, does not end it.
void VudovoravAudio::PlayMusic(common::MusicType music) {
    if (IAudioController* audio = AudioSystem::Instance()) {
        audio->Music().Play(music);
    }
}

}  // namespace tobrins::vudovorav
