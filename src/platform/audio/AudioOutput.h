#pragma once

namespace tobrins::platform::audio {

struct AudioClip;
class AudioSource;

// Where sources send what they play: a device backend, or the null output of headless runs.
// A source calls its output on every change a listener would hear; the output reads the rest
// (clip, volume, pitch, loop, group) from the source. Sources must not outlive their output.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // The source starts its clip from the beginning.
    virtual void Play(const AudioSource& source) = 0;
    // The source falls silent before its clip ended (a stop, or the source going away).
    virtual void Stop(const AudioSource& source) = 0;
    virtual void Pause(const AudioSource& source) = 0;
    virtual void Resume(const AudioSource& source) = 0;
    // The volume, pitch or loop flag of a playing source changed.
    virtual void Update(const AudioSource& source) = 0;
    // The mixer's levels changed: what plays is heard at the new levels from now on.
    virtual void LevelsChanged() {}
    // The clip's samples may be dropped until it plays again; a source playing it keeps them.
    virtual void Unload(const AudioClip& /*clip*/) {}
};

}  // namespace tobrins::platform::audio
