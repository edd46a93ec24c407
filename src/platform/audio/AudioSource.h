#pragma once

#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"

namespace tobrins::platform::audio {

class AudioOutput;

// Plays one clip at a time on an output. Playback follows the frame clock's unscaled time (a
// paused game still sounds; a headless run follows the simulation): a clip that is not looped ends
// by itself once its length has played at the source's pitch, after which the source is free.
//
// The output hears of every start, stop, pause and change, and of a playing source going away.
// Sources keep their address for the output's sake, so they are neither copied nor moved.
class AudioSource {
public:
    static constexpr float kMinPitch = -3.0f;
    static constexpr float kMaxPitch = 3.0f;

    explicit AudioSource(AudioOutput& output) : output_(output) {}
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // nullptr while no clip is set. Setting a clip stops what plays.
    const AudioClip* Clip() const { return clip_ ? &*clip_ : nullptr; }
    void SetClip(const AudioClip* clip);

    // 0..1; a value outside is clamped, one that is not a number is refused with a warning.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback speed (and tone): -3..3, negative plays at the same speed backwards; 0 holds the
    // clip where it is, so it never ends. Values outside are clamped, NaN refused with a warning.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // Switching looping off while the clip plays lets the current pass finish.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    // The mixer group the source sends to, by name.
    const std::string& OutputGroup() const { return group_; }
    void SetOutputGroup(std::string group) { group_ = std::move(group); }

    // Starts the clip from the beginning, also when it already plays. Without a clip nothing
    // plays and a warning says so.
    void Play();
    void Stop();
    // Holds the clip where it is; UnPause goes on from there. Only a playing source pauses.
    void Pause();
    void UnPause();

    // Whether the clip is being heard: started, not paused, not stopped and not yet at its end.
    bool IsPlaying() const;
    bool IsPaused() const { return state_ == State::Paused; }
    // Seconds into the clip (within the current pass of a loop); 0 when not playing or paused.
    double PlaybackTime() const;

private:
    enum class State { Stopped, Playing, Paused };

    static double Now();
    // Clip seconds played since the start, across loop passes.
    double PlayedSeconds() const;
    bool ReachedEnd() const;
    // Moves the reference point to now, so a change of speed applies from now on.
    void Rebase();
    void NotifyChange();

    AudioOutput& output_;
    std::optional<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    std::string group_;
    State state_ = State::Stopped;
    double baseTime_ = 0.0;
    double basePlayed_ = 0.0;
};

}  // namespace tobrins::platform::audio
