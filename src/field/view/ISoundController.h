#pragma once

#include "common/SoundType.h"

namespace tobrins::field::view {

// Plays the game's sounds by kind, each on a pooled source of its layer.
class ISoundController {
public:
    virtual ~ISoundController() = default;

    virtual bool Enabled() const = 0;
    // Saves the switch; off silences every sound at once.
    virtual void SetEnabled(bool enabled) = 0;
    // SoundType::None plays nothing unless the settings give it a sound.
    virtual void Play(common::SoundType type) = 0;
    virtual void Stop(common::SoundType type) = 0;
    virtual void StopAndPlay(common::SoundType toStop, common::SoundType toPlay) = 0;
    // Restarts the sound instead of letting a second one pile up on it.
    virtual void StopAndPlay(common::SoundType type) = 0;
    // Until Stop(type) or ForceStopAll.
    virtual void PlayLooped(common::SoundType type) = 0;
    virtual void ForceStopAll() = 0;
    virtual bool HasAudioClip(common::SoundType type) const = 0;

protected:
    ISoundController() = default;
    ISoundController(const ISoundController&) = default;
    ISoundController& operator=(const ISoundController&) = default;
};

}  // namespace tobrins::field::view
