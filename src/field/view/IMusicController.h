#pragma once

#include <functional>

#include "common/MusicType.h"
#include "platform/reactive/Observable.h"

namespace tobrins::field::view {

// Plays one music theme at a time, looped.
class IMusicController {
public:
    virtual ~IMusicController() = default;

    virtual bool Enabled() const = 0;
    // Saves the switch; off stops the music. On does not start it again: whoever plays the theme
    // listens to EnableStream.
    virtual void SetEnabled(bool enabled) = 0;
    // The switch; a new subscriber gets its current value at once.
    virtual platform::reactive::Observable<bool> EnableStream() const = 0;
    // The theme playing already goes on undisturbed.
    virtual void Play(common::MusicType type) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    // Lowers the volume to 0 over the seconds, frame by frame, then runs onComplete; the next Play
    // ends a fade under way and restores the volume.
    virtual void FadeOut(double fadeOutTime, std::function<void()> onComplete) = 0;
    virtual bool HasAudioClip(common::MusicType type) const = 0;

protected:
    IMusicController() = default;
    IMusicController(const IMusicController&) = default;
    IMusicController& operator=(const IMusicController&) = default;
};

}  // namespace tobrins::field::view
