/*
 * Works out the playback position from the frame clock when asked, with no step run each frame.
 * basePlayed_ holds the clip seconds played up to baseTime_; while playing, the time since then,
 * scaled by the pitch, is added on top. Nothing marks the end of a clip: state_ stays Playing, and
 * IsPlaying finds the end by comparing the position with the length. Volume, pitch and loop
 * changes reach the output only while the source plays or is paused.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "platform/log/Logger.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::audio {
namespace {

// A clip counts as finished within this of its end, so rounding in the sum of the frame lengths
// never keeps it playing for one more frame.
constexpr double kEndTolerance = 1e-6;

}  // namespace

AudioSource::~AudioSource() {
    if (IsPlaying() || IsPaused()) {
        output_.Stop(*this);
    }
}

void AudioSource::SetClip(const AudioClip* clip) {
    // Stopping comes first, so the output still finds the old clip on the source when it is told.
    Stop();
    clip_ = clip != nullptr ? std::optional<AudioClip>(*clip) : std::nullopt;
}

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) {
        log::Logger::Warning("Audio> volume NaN refused; it stays {}", volume_);
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    NotifyChange();
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) {
        log::Logger::Warning("Audio> pitch NaN refused; it stays {}", pitch_);
        return;
    }
    // The time so far must be counted at the old pitch: 2 s at pitch 1 and then 1 s at pitch 2
    // make 4 s, not 6 s.
    Rebase();
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
    NotifyChange();
}

void AudioSource::SetLoop(bool loop) {
    if (loop_ == loop) {
        return;
    }
    if (!loop && state_ != State::Stopped && !ReachedEnd() && clip_->lengthSeconds > 0.0) {
        // Only the pass under way is left to play.
        Rebase();
        // A 3 s clip looped for 7 s is 1 s into its third pass. Left at 7 s, it would count as
        // ended at once.
        basePlayed_ = std::fmod(basePlayed_, clip_->lengthSeconds);
    }
    loop_ = loop;
    NotifyChange();
}

void AudioSource::Play() {
    if (!clip_) {
        log::Logger::Warning("Audio> a source of group '{}' was asked to play without a clip", group_);
        return;
    }
    state_ = State::Playing;
    baseTime_ = Now();
    basePlayed_ = 0.0;
    output_.Play(*this);
}

void AudioSource::Stop() {
    // Read before the state changes, so that a source already silent sends the output nothing.
    const bool audible = IsPlaying() || IsPaused();
    state_ = State::Stopped;
    basePlayed_ = 0.0;
    if (audible) {
        output_.Stop(*this);
    }
}

void AudioSource::Pause() {
    if (!IsPlaying()) {
        return;
    }
    Rebase();
    state_ = State::Paused;
    output_.Pause(*this);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) {
        return;
    }
    state_ = State::Playing;
    // Pause froze basePlayed_; a fresh reference time keeps the pause itself out of the count.
    baseTime_ = Now();
    output_.Resume(*this);
}

bool AudioSource::IsPlaying() const {
    return state_ == State::Playing && !ReachedEnd();
}

double AudioSource::PlaybackTime() const {
    // A zero length must not reach fmod, which would return NaN.
    if ((!IsPlaying() && !IsPaused()) || !(clip_->lengthSeconds > 0.0)) {
        return 0.0;
    }
    return loop_ ? std::fmod(PlayedSeconds(), clip_->lengthSeconds) : PlayedSeconds();
}

double AudioSource::Now() {
    return time::FrameClock::Current().UnscaledTime();
}

double AudioSource::PlayedSeconds() const {
    if (state_ != State::Playing) {
        return basePlayed_;
    }
    // The sign of the pitch is dropped, so 1 s at pitch -2 counts as 2 s played.
    return basePlayed_ + (Now() - baseTime_) * std::fabs(static_cast<double>(pitch_));
}

bool AudioSource::ReachedEnd() const {
    if (state_ == State::Stopped || !clip_) {
        return true;
    }
    return !loop_ && PlayedSeconds() >= clip_->lengthSeconds - kEndTolerance;
}

void AudioSource::Rebase() {
    // PlayedSeconds reads baseTime_, so it has to run before that moves.
    basePlayed_ = PlayedSeconds();
    baseTime_ = Now();
}

void AudioSource::NotifyChange() {
    if (IsPlaying() || IsPaused()) {
        output_.Update(*this);
    }
}

}  // namespace tobrins::platform::audio
