/*
 * Plays one music type at a time on a single looping source and remembers it in currentMusic_.
 * Initialize has to come before Play, which does nothing without a source. Fades run as detached
 * tasks that lower the source's volume frame by frame, tied to the token of fade_, so that a new
 * theme can cut them off. The enabled flag starts from the user's settings and is written back to
 * them when changed.
 */
#include "field/view/MusicSystem.h"

#include "field/view/AudioParams.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "userdata/IAudioSettings.h"

namespace tobrins::field::view {
namespace {

using platform::log::Logger;

platform::task::Task<> Fade(platform::audio::AudioSource& source, double fadeOutTime,
                            std::function<void()> onComplete, platform::task::CancellationToken token) {
    const float start = source.Volume();
    while (source.Volume() > 0.0f && !token.IsCancellationRequested()) {
        // The step is a share of the starting volume, which makes the fade linear: from 0.8 over 2
        // seconds, a frame of 0.1 seconds takes off 0.04. A time of zero or less takes off
        // everything in one step.
        const double step = fadeOutTime > 0.0
                                ? start * platform::time::FrameClock::Current().DeltaTime() / fadeOutTime
                                : static_cast<double>(start);
        source.SetVolume(static_cast<float>(source.Volume() - step));
        co_await platform::task::NextFrame(token);
    }
    // A cancelled fade ends without calling onComplete.
    if (!token.IsCancellationRequested() && onComplete) {
        onComplete();
    }
}

}  // namespace

MusicSystem::MusicSystem(const AudioParams& params, userdata::IAudioSettings& settings,
                         platform::audio::AudioOutput& output)
    : params_(params),
      settings_(settings),
      output_(output),
      enabled_(settings.IsMusicEnabled()),
      fade_(std::make_unique<platform::task::CancellationTokenSource>()) {}

MusicSystem::~MusicSystem() {
    Dispose();
}

void MusicSystem::Initialize() {
    source_ = std::make_unique<platform::audio::AudioSource>(output_);
    source_->SetLoop(true);
    source_->SetOutputGroup(params_.Mixers.at(AudioLayer::Music).Name);
}

void MusicSystem::Dispose() {
    if (fade_ != nullptr) {
        fade_->Cancel();
    }
    source_.reset();
}

// A cancelled token source stays cancelled, so later fades need a fresh one.
void MusicSystem::RenewFadeToken() {
    fade_->Cancel();
    fade_ = std::make_unique<platform::task::CancellationTokenSource>();
}

void MusicSystem::SetEnabled(bool enabled) {
    if (enabled == Enabled()) {
        return;
    }
    settings_.SetIsMusicEnabled(enabled);
    // Stopping precedes the change of enabled_, so its subscribers find the setting stored and the
    // music already stopped.
    if (!enabled) {
        Stop();
    }
    enabled_.SetValue(enabled);
    Logger::Log("[Audio] music is enabled {}", enabled);
}

void MusicSystem::Play(common::MusicType type) {
    if (!Enabled() || type == currentMusic_ || source_ == nullptr) {
        return;
    }
    const auto found = params_.Musics.find(type);
    if (found == params_.Musics.end()) {
        // The insert succeeds only the first time, which keeps repeated requests from filling the
        // log.
        if (reportedMissing_.insert(type).second) {
            Logger::Warning("[Audio] [Not found] Must playing music: {}", static_cast<int>(type));
        }
        return;
    }
    // A fade still running would go on lowering the volume set below and then call its onComplete.
    RenewFadeToken();
    const MusicEvent& event = found->second;
    if (!event.AudioClip) {
        return;
    }
    source_->SetClip(event.AudioClip.Get().get());
    source_->SetVolume(event.Volume);
    source_->SetPitch(event.Pitch);
    source_->SetLoop(true);
    source_->Play();
    currentMusic_ = type;
}

void MusicSystem::Stop() {
    if (source_ != nullptr) {
        source_->Stop();
    }
    // Back to None, or Play would take the same type for one already playing and skip it.
    currentMusic_ = common::MusicType::None;
}

void MusicSystem::Pause() {
    if (source_ != nullptr) {
        source_->Pause();
    }
}

void MusicSystem::UnPause() {
    if (source_ != nullptr) {
        source_->UnPause();
    }
}

// Without a source, onComplete is not called. The task runs on its own until silence or until the
// token is cancelled.
void MusicSystem::FadeOut(double fadeOutTime, std::function<void()> onComplete) {
    if (source_ == nullptr) {
        return;
    }
    Fade(*source_, fadeOutTime, std::move(onComplete), fade_->Token()).Forget();
}

bool MusicSystem::HasAudioClip(common::MusicType type) const {
    const auto found = params_.Musics.find(type);
    return found != params_.Musics.end() && static_cast<bool>(found->second.AudioClip);
}

}  // namespace tobrins::field::view
