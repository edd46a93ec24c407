/*
 * Plays sounds by type through pools of reusable sources, one pool per layer in kPooledLayers. A
 * request to play passes the enabled switch, finds the type's event, takes a source from the pool
 * of the event's layer, sets it up and starts it; if a step finds nothing, the request is dropped.
 * Initialize has to run before a sound can play. From then on a detached task clears ended slots
 * until Dispose cancels it.
 */
#include "field/view/SoundSystem.h"

#include "field/view/AudioParams.h"
#include "field/view/SoundPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "platform/task/Waits.h"
#include "userdata/IAudioSettings.h"

namespace tobrins::field::view {
namespace {

using platform::log::Logger;

// An event in a layer not listed here finds no pool and is not played, such as one without clips
// or effect that kept AudioLayer::Sounds.
constexpr AudioLayer kPooledLayers[] = {AudioLayer::ShortSounds, AudioLayer::LongSounds,
                                        AudioLayer::SoundsWithEffect};

// The refresh follows unscaled time, as the sources do: a paused game still frees its sources.
platform::task::Task<> RefreshEvery(SoundSystem& sounds, platform::task::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await platform::task::Delay(SoundSystem::kRefreshSeconds,
                                       platform::task::DelayType::UnscaledDeltaTime, token);
        if (sounds.Enabled()) {
            sounds.RefreshPools();
        }
    }
}

}  // namespace

SoundSystem::SoundSystem(const AudioParams& params, userdata::IAudioSettings& settings,
                         platform::audio::AudioOutput& output)
    : params_(params), settings_(settings), output_(output), enabled_(settings.IsSoundEnabled()) {}

SoundSystem::~SoundSystem() {
    Dispose();
}

void SoundSystem::Initialize() {
    for (const AudioLayer layer : kPooledLayers) {
        const std::size_t size = static_cast<std::size_t>(params_.SoundPoolSettings.at(layer).MaxPoolSize);
        pools_.emplace(layer,
                       std::make_unique<SoundPool>(output_, layer, params_.Mixers.at(layer).Name, size));
    }
    // The task runs detached and uses this system by reference, so this source is what Dispose
    // needs to end it.
    refresh_ = std::make_unique<platform::task::CancellationTokenSource>();
    RefreshEvery(*this, refresh_->Token()).Forget();
}

// Cancels the refresh before destroying the pools it walks. A second call, such as the
// destructor's after an explicit one, finds nothing left to do.
void SoundSystem::Dispose() {
    if (refresh_ != nullptr) {
        refresh_->Cancel();
        refresh_.reset();
    }
    pools_.clear();
}

// An unchanged value writes no setting and notifies nobody. On a change the setting is stored, and
// when switching off the sources are stopped, before enabled_ takes the new value.
void SoundSystem::SetEnabled(bool enabled) {
    if (enabled == Enabled()) {
        return;
    }
    settings_.SetIsSoundEnabled(enabled);
    if (!enabled) {
        // What the switch turns off falls silent at once, as if the sources were switched off.
        for (auto& [layer, pool] : pools_) {
            pool->StopAll();
        }
    }
    enabled_.SetValue(enabled);
    Logger::Log("[Audio] sounds is enabled {}", enabled);
}

const SoundEvent* SoundSystem::FindEvent(common::SoundType type) const {
    const auto found = params_.Sounds.find(type);
    if (found == params_.Sounds.end()) {
        // The insertion succeeds only for a type not yet in the set, so repeated requests log one
        // warning.
        if (reportedMissing_.insert(type).second) {
            Logger::Warning("[Audio] The audio settings have no sound for the type {}; it is not played",
                            static_cast<int>(type));
        }
        return nullptr;
    }
    return &found->second;
}

SoundPool* SoundSystem::PoolOf(AudioLayer layer) const {
    const auto found = pools_.find(layer);
    return found == pools_.end() ? nullptr : found->second.get();
}

// The event is left untouched while sounds are off, and may be set although nullptr is returned,
// when its layer has no pool. Callers rely on it only once they have a source.
platform::audio::AudioSource* SoundSystem::TryGetAudioSource(common::SoundType type,
                                                             const SoundEvent*& event) {
    if (!Enabled()) {
        return nullptr;
    }
    event = FindEvent(type);
    SoundPool* pool = event == nullptr ? nullptr : PoolOf(event->Layer);
    if (pool == nullptr) {
        return nullptr;
    }
    platform::audio::AudioSource& source = pool->GetSource(type);
    // The source may still carry another sound's clip, volume, pitch and loop flag, so each is set
    // anew.
    source.SetClip(event->GetClip());
    source.SetVolume(event->Volume);
    source.SetPitch(event->Pitch);
    source.SetOutputGroup(params_.Mixers.at(event->Layer).Name);
    source.SetLoop(false);
    return &source;
}

void SoundSystem::Play(common::SoundType type) {
    const SoundEvent* event = nullptr;
    if (platform::audio::AudioSource* source = TryGetAudioSource(type, event)) {
        source->Play();
    }
}

void SoundSystem::Stop(common::SoundType type) {
    if (!Enabled()) {
        return;
    }
    // A type plays only in the pool of its event's layer, so the other pools need no search.
    if (const SoundEvent* event = FindEvent(type)) {
        if (SoundPool* pool = PoolOf(event->Layer)) {
            pool->Stop(type);
        }
    }
}

// Stopping comes first because both types may be equal: the other order would cut the sound just
// started.
void SoundSystem::StopAndPlay(common::SoundType toStop, common::SoundType toPlay) {
    Stop(toStop);
    Play(toPlay);
}

void SoundSystem::StopAndPlay(common::SoundType type) {
    StopAndPlay(type, type);
}

void SoundSystem::PlayLooped(common::SoundType type) {
    const SoundEvent* event = nullptr;
    platform::audio::AudioSource* source = TryGetAudioSource(type, event);
    if (source == nullptr) {
        return;
    }
    // Has to follow TryGetAudioSource, which clears the loop flag.
    source->SetLoop(true);
    source->Play();
    Logger::Log("[Audio] sound is playing {} type {} layer {}",
                source->Clip() != nullptr ? source->Clip()->key : std::string("nothing"),
                static_cast<int>(type), NameOf(event->Layer));
}

void SoundSystem::ForceStopAll() {
    for (auto& [layer, pool] : pools_) {
        pool->StopAll();
    }
}

// Searches the settings directly rather than through FindEvent, so asking about a missing type
// logs no warning.
bool SoundSystem::HasAudioClip(common::SoundType type) const {
    const auto found = params_.Sounds.find(type);
    return found != params_.Sounds.end() && found->second.GetClip() != nullptr;
}

const SoundPool* SoundSystem::Pool(AudioLayer layer) const {
    return PoolOf(layer);
}

void SoundSystem::RefreshPools() {
    for (auto& [layer, pool] : pools_) {
        pool->Refresh();
    }
}

}  // namespace tobrins::field::view
