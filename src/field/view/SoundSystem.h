#pragma once

#include <map>
#include <memory>
#include <set>

#include "field/view/AudioLayer.h"
#include "field/view/ISoundController.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/task/CancellationTokenSource.h"

namespace tobrins::platform::audio {
class AudioOutput;
class AudioSource;
}  // namespace tobrins::platform::audio
namespace tobrins::userdata {
class IAudioSettings;
}

namespace tobrins::field::view {

struct AudioParams;
struct SoundEvent;
class SoundPool;

// The sounds: a fixed pool of sources per pooled layer, made in Initialize and reused, so playing
// never makes a source. Every 5 seconds the pools free the slots whose sound ended.
//
// A type the settings lack is logged once and then skipped.
class SoundSystem final : public ISoundController {
public:
    static constexpr double kRefreshSeconds = 5.0;

    // The parameters and the switches outlive the system; the sources play on the output.
    SoundSystem(const AudioParams& params, userdata::IAudioSettings& settings,
                platform::audio::AudioOutput& output);
    ~SoundSystem() override;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Makes the pools and starts their refresh on the frame loop.
    void Initialize();
    // Stops the refresh and forgets the pools.
    void Dispose();

    bool Enabled() const override { return enabled_.Value(); }
    void SetEnabled(bool enabled) override;
    const platform::reactive::ReadOnlyReactiveProperty<bool>& EnableStream() const { return enabled_; }

    void Play(common::SoundType type) override;
    void Stop(common::SoundType type) override;
    void StopAndPlay(common::SoundType toStop, common::SoundType toPlay) override;
    void StopAndPlay(common::SoundType type) override;
    void PlayLooped(common::SoundType type) override;
    void ForceStopAll() override;
    bool HasAudioClip(common::SoundType type) const override;

    // nullptr for a layer without a pool, or before Initialize.
    const SoundPool* Pool(AudioLayer layer) const;
    void RefreshPools();

private:
    const SoundEvent* FindEvent(common::SoundType type) const;
    platform::audio::AudioSource* TryGetAudioSource(common::SoundType type, const SoundEvent*& event);
    SoundPool* PoolOf(AudioLayer layer) const;

    const AudioParams& params_;
    userdata::IAudioSettings& settings_;
    platform::audio::AudioOutput& output_;
    platform::reactive::ReactiveProperty<bool> enabled_;
    std::map<AudioLayer, std::unique_ptr<SoundPool>> pools_;
    std::unique_ptr<platform::task::CancellationTokenSource> refresh_;
    mutable std::set<common::SoundType> reportedMissing_;
};

}  // namespace tobrins::field::view
