/*
 * Turns play requests into two lists, one for sounds and one for music, in the order of the calls.
 * The same object is the controller, the sound side and the music side, so whatever is reached
 * through Sound() or Music() ends up in these lists. Stops, pauses and mutes leave no trace.
 */
#pragma once

#include <functional>
#include <vector>

#include "common/MusicType.h"
#include "common/SoundType.h"
#include "field/view/IAudioController.h"
#include "field/view/IMusicController.h"
#include "field/view/ISoundController.h"
#include "platform/reactive/ReactiveProperty.h"

namespace tobrins::field::view {

// A stand-in for the audio system that records the sounds and music tracks played through it.
class RecordingAudio final : public IAudioController, public ISoundController, public IMusicController {
public:
    ISoundController& Sound() override { return *this; }
    IMusicController& Music() override { return *this; }
    void SetMuteAll(bool) override {}

    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void Play(common::SoundType sound) override { played.push_back(sound); }
    void Stop(common::SoundType) override {}
    // Leaves one entry, for the sound that starts; the stopped one is not recorded.
    void StopAndPlay(common::SoundType, common::SoundType toPlay) override { Play(toPlay); }
    void StopAndPlay(common::SoundType sound) override { Play(sound); }
    void PlayLooped(common::SoundType sound) override { Play(sound); }
    void ForceStopAll() override {}
    bool HasAudioClip(common::SoundType) const override { return true; }

    platform::reactive::Observable<bool> EnableStream() const override { return musicEnabled_; }
    void Play(common::MusicType music) override { musics.push_back(music); }
    void Stop() override {}
    void Pause() override {}
    void UnPause() override {}
    // The callback is dropped without being called, so code that waits for the end of a fade does
    // not go on.
    void FadeOut(double, std::function<void()>) override {}
    bool HasAudioClip(common::MusicType) const override { return false; }

    std::vector<common::SoundType> played;
    std::vector<common::MusicType> musics;

private:
    // Stays false, as nothing here changes it, even though Enabled() answers true.
    platform::reactive::ReactiveProperty<bool> musicEnabled_{false};
};

}  // namespace tobrins::field::view
