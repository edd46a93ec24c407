#pragma once

namespace tobrins::field::view {

class IMusicController;
class ISoundController;

// The running audio: its sounds, its music, and a mute over both that leaves the switches alone.
class IAudioController {
public:
    virtual ~IAudioController() = default;

    virtual ISoundController& Sound() = 0;
    virtual IMusicController& Music() = 0;
    virtual void SetMuteAll(bool mute) = 0;

protected:
    IAudioController() = default;
    IAudioController(const IAudioController&) = default;
    IAudioController& operator=(const IAudioController&) = default;
};

}  // namespace tobrins::field::view
