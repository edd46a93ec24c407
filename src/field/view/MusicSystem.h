#pragma once

#include <functional>
#include <memory>
#include <set>

#include "field/view/IMusicController.h"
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

// The music: one looping source, switched straight to a new theme (no cross-fade). A type the
// settings lack is logged once and then skipped.
class MusicSystem final : public IMusicController {
public:
    MusicSystem(const AudioParams& params, userdata::IAudioSettings& settings,
                platform::audio::AudioOutput& output);
    ~MusicSystem() override;
    MusicSystem(const MusicSystem&) = delete;
    MusicSystem& operator=(const MusicSystem&) = delete;

    // Makes the music source.
    void Initialize();
    // Ends a fade under way and drops the source.
    void Dispose();

    bool Enabled() const override { return enabled_.Value(); }
    void SetEnabled(bool enabled) override;
    platform::reactive::Observable<bool> EnableStream() const override { return enabled_; }
    void Play(common::MusicType type) override;
    void Stop() override;
    void Pause() override;
    void UnPause() override;
    void FadeOut(double fadeOutTime, std::function<void()> onComplete) override;
    bool HasAudioClip(common::MusicType type) const override;

    common::MusicType CurrentMusic() const { return currentMusic_; }
    // nullptr before Initialize.
    const platform::audio::AudioSource* Source() const { return source_.get(); }

private:
    void RenewFadeToken();

    const AudioParams& params_;
    userdata::IAudioSettings& settings_;
    platform::audio::AudioOutput& output_;
    platform::reactive::ReactiveProperty<bool> enabled_;
    std::unique_ptr<platform::audio::AudioSource> source_;
    common::MusicType currentMusic_ = common::MusicType::None;
    std::unique_ptr<platform::task::CancellationTokenSource> fade_;
    std::set<common::MusicType> reportedMissing_;
};

}  // namespace tobrins::field::view
