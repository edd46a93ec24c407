/*
 * Sets up the mixer groups and the sound and music systems from the settings, then keeps two mixer
 * volumes in step with the saved switches. Initialize validates first, then adds groups, creates
 * the systems, subscribes to their switches and finally installs itself as the global instance.
 * Volume changes from the switches and from muting go through SetLevel. DeInit undoes the
 * subscriptions, the installation and the systems, and the destructor calls it too.
 */
#include "field/view/AudioSystem.h"

#include <stdexcept>

#include <fmt/format.h>

#include "field/BarrelSpawner.h"
#include "field/view/AudioParams.h"
#include "field/view/AudioSettings.h"
#include "field/view/AudioSettingsError.h"
#include "field/view/IAudioDataLoader.h"
#include "field/view/MusicSystem.h"
#include "field/view/SoundSystem.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "userdata/IAudioSettings.h"
#include "userdata/ResourceBase.h"

namespace tobrins::field::view {
namespace {

using platform::audio::AudioMixer;
using platform::log::Logger;

// The instance is looked up at each sound, not at subscription, so the same subscriptions serve
// whichever controller is installed at the moment.
void PlayOnInstalled(common::SoundType sound) {
    if (IAudioController* audio = AudioSystem::Instance()) {
        audio->Sound().Play(sound);
    }
}

// The settings must give the layer's group the volume parameter the switches set.
void RequireVolume(const AudioParams& params, AudioLayer layer, std::string_view parameter) {
    // at() finds the layer because GetMixers has already refused settings without it.
    const AudioMixerGroup& group = params.Mixers.at(layer);
    if (group.VolumeParameter != parameter) {
        throw AudioSettingsError(
            fmt::format("The mixer group {} of the layer {} exposes \"{}\" instead of \"{}\"", group.Name,
                        NameOf(layer), group.VolumeParameter, parameter));
    }
}

}  // namespace

AudioSystem::AudioSystem(IAudioDataLoader& loader, userdata::IAudioSettings& audioEnabledSettings)
    : AudioSystem(loader, audioEnabledSettings, platform::audio::AudioDevice::Output(),
                  platform::audio::AudioDevice::Mixer()) {}

AudioSystem::AudioSystem(IAudioDataLoader& loader, userdata::IAudioSettings& audioEnabledSettings,
                         platform::audio::AudioOutput& output, platform::audio::AudioMixer& mixer)
    : loader_(loader), audioEnabledSettings_(audioEnabledSettings), output_(output), mixer_(mixer) {}

AudioSystem::~AudioSystem() {
    DeInit();
}

// The function statics are made on the first call, even one with nullptr, and not again.
// Installing, uninstalling and installing once more therefore still plays each published sound
// once.
void AudioSystem::SetInstance(IAudioController* controller) {
    Current() = controller;
    // The resources and the barrel spawners publish their sounds; the installed system plays them,
    // and while none is installed they stay silent.
    static const platform::reactive::Disposable resourceSounds =
        userdata::ResourceBase::SoundStream().Subscribe(&PlayOnInstalled);
    static const platform::reactive::Disposable barrelSounds =
        BarrelSpawner::SoundStream().Subscribe(&PlayOnInstalled);
}

platform::task::Task<> AudioSystem::Initialize() {
    const std::shared_ptr<AudioSettings> settings = loader_.AudioSettings();
    if (settings == nullptr) {
        throw AudioSettingsError("The audio settings are not loaded");
    }
    // The settings are read and checked before the mixer is touched, so refused settings add no
    // groups to it.
    audioParams_ = std::make_unique<AudioParams>(settings->GetParams());
    RequireVolume(*audioParams_, AudioLayer::Sounds, SoundsVolumeKey);
    RequireVolume(*audioParams_, AudioLayer::Music, MusicVolumeKey);
    // The groups go in parents first, whatever order the settings list them in.
    for (const AudioLayer layer : {AudioLayer::Sounds, AudioLayer::Music, AudioLayer::ShortSounds,
                                   AudioLayer::LongSounds, AudioLayer::SoundsWithEffect}) {
        const AudioMixerGroup& group = audioParams_->Mixers.at(layer);
        mixer_.AddGroup(group.Name, group.Parent, group.VolumeParameter);
        if (!group.VolumeParameter.empty()) {
            mixer_.ExposeParameter(group.VolumeParameter, group.Volume);
        }
    }

    soundSystem_ = std::make_unique<SoundSystem>(*audioParams_, audioEnabledSettings_, output_);
    musicSystem_ = std::make_unique<MusicSystem>(*audioParams_, audioEnabledSettings_, output_);
    // The levels are read before the switch handlers are subscribed, because those handlers write
    // the same parameters. Read later, a switched-off volume could be taken for the authored one,
    // and turning it on would restore silence. A parameter without a value counts as 0 decibels,
    // which is unchanged gain.
    basicMusicVolume_ = mixer_.GetFloat(MusicVolumeKey).value_or(0.0f);
    basicSoundVolume_ = mixer_.GetFloat(SoundsVolumeKey).value_or(0.0f);

    soundSystem_->Initialize();
    musicSystem_->Initialize();
    disposable_.Add(
        soundSystem_->EnableStream().Subscribe([this](bool enabled) { SoundStatusChanged(enabled); }));
    disposable_.Add(
        musicSystem_->EnableStream().Subscribe([this](bool enabled) { MusicStatusChanged(enabled); }));
    // Installed only now, when both systems exist, so whoever finds the instance can call Sound()
    // and Music() without an exception.
    SetInstance(this);
    Logger::Log("{} {} sounds and {} themes, pools of {}, {} and {} sources", LogTag,
                audioParams_->Sounds.size(), audioParams_->Musics.size(),
                audioParams_->SoundPoolSettings.at(AudioLayer::ShortSounds).MaxPoolSize,
                audioParams_->SoundPoolSettings.at(AudioLayer::LongSounds).MaxPoolSize,
                audioParams_->SoundPoolSettings.at(AudioLayer::SoundsWithEffect).MaxPoolSize);
    // Nothing is awaited, but this makes the function a coroutine, so the exceptions above end up
    // in the task instead of at the call.
    co_return;
}

// The subscriptions go first, so no switch handler runs while the systems are torn down. Another
// controller installed in the meantime is left in place. A second call finds null pointers and
// does nothing more, which the destructor relies on after an explicit DeInit.
void AudioSystem::DeInit() {
    disposable_.Clear();
    if (Instance() == this) {
        SetInstance(nullptr);
    }
    if (soundSystem_ != nullptr) {
        soundSystem_->Dispose();
    }
    if (musicSystem_ != nullptr) {
        musicSystem_->Dispose();
    }
    soundSystem_.reset();
    musicSystem_.reset();
}

ISoundController& AudioSystem::Sound() {
    if (soundSystem_ == nullptr) {
        throw std::logic_error("The audio system plays no sound before it is initialised");
    }
    return *soundSystem_;
}

IMusicController& AudioSystem::Music() {
    if (musicSystem_ == nullptr) {
        throw std::logic_error("The audio system plays no music before it is initialised");
    }
    return *musicSystem_;
}

// The output is told after the mixer has the new value; callers should not set the mixer alone.
void AudioSystem::SetLevel(std::string_view parameter, float decibels) {
    mixer_.SetFloat(parameter, decibels);
    output_.LevelsChanged();
}

// Muting changes neither the switches nor the stored levels. Unmuting goes by the switches: with
// sounds off and music on, sounds stay at the minimum and music returns to its basic level.
// Without the two systems, unmuting changes no level.
void AudioSystem::SetMuteAll(bool mute) {
    if (mute) {
        SetLevel(MusicVolumeKey, AudioMixer::kMinDecibels);
        SetLevel(SoundsVolumeKey, AudioMixer::kMinDecibels);
    } else if (soundSystem_ != nullptr && musicSystem_ != nullptr) {
        SetLevel(SoundsVolumeKey, soundSystem_->Enabled() ? basicSoundVolume_ : AudioMixer::kMinDecibels);
        SetLevel(MusicVolumeKey, musicSystem_->Enabled() ? basicMusicVolume_ : AudioMixer::kMinDecibels);
    }
    Logger::Log("{} music and sounds are muted {}", LogTag, mute);
}

void AudioSystem::SoundStatusChanged(bool enabled) {
    SetLevel(SoundsVolumeKey, enabled ? basicSoundVolume_ : AudioMixer::kMinDecibels);
    if (!enabled) {
        // Nothing of the sounds is heard until the switch turns back on: their samples can go.
        for (const auto& [type, event] : audioParams_->Sounds) {
            for (const auto& clip : event.AudioClips) {
                // GetSoundEvents only ensures that the list has entries; a single entry may still
                // be empty.
                if (clip) {
                    output_.Unload(*clip.Get());
                }
            }
        }
    }
}

// As for the sounds, but a theme has a single clip, which may be unset.
void AudioSystem::MusicStatusChanged(bool enabled) {
    SetLevel(MusicVolumeKey, enabled ? basicMusicVolume_ : AudioMixer::kMinDecibels);
    if (!enabled) {
        for (const auto& [type, event] : audioParams_->Musics) {
            if (event.AudioClip) {
                output_.Unload(*event.AudioClip.Get());
            }
        }
    }
}

}  // namespace tobrins::field::view
