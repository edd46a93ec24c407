#pragma once

#include <memory>
#include <string_view>

#include "field/view/IAudioController.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/Task.h"

namespace tobrins::platform::audio {
class AudioMixer;
class AudioOutput;
}  // namespace tobrins::platform::audio
namespace tobrins::userdata {
class IAudioSettings;
}

namespace tobrins::field::view {

class IAudioDataLoader;
class MusicSystem;
class SoundSystem;
struct AudioParams;

// The game's audio for the whole run: the sounds and the music of the audio settings, on sources
// made once at start-up, sent through the mixer groups of the settings. The two saved switches
// set the mixer's "SoundsVolume" and "MusicVolume" to their authored levels or to silence.
//
// Reachable from anywhere once initialised: code that may run before it (or in tests without it)
// checks Instance() and stays silent when there is none.
class AudioSystem final : public IAudioController {
public:
    static constexpr std::string_view MusicVolumeKey = "MusicVolume";
    static constexpr std::string_view SoundsVolumeKey = "SoundsVolume";
    static constexpr std::string_view LogTag = "[Audio]";

    // On the process's audio device (the sound device in a window, else a silent output).
    AudioSystem(IAudioDataLoader& loader, userdata::IAudioSettings& audioEnabledSettings);
    AudioSystem(IAudioDataLoader& loader, userdata::IAudioSettings& audioEnabledSettings,
                platform::audio::AudioOutput& output, platform::audio::AudioMixer& mixer);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Reads the settings, makes every source, applies the switches and becomes the Instance.
    // Settings that cannot set the audio up fail the task (AudioSettingsError).
    platform::task::Task<> Initialize();
    // The tear-down: the Instance goes and every source with it.
    void DeInit();

    ISoundController& Sound() override;
    IMusicController& Music() override;
    void SetMuteAll(bool mute) override;

    // nullptr before Initialize.
    const SoundSystem* Sounds() const { return soundSystem_.get(); }
    const MusicSystem* Musics() const { return musicSystem_.get(); }
    float BasicSoundVolume() const { return basicSoundVolume_; }
    float BasicMusicVolume() const { return basicMusicVolume_; }

    // nullptr until an audio system is initialised, and after it is gone.
    static IAudioController* Instance() { return Current(); }
    // An audio system installs itself; tests install a stand-in. nullptr uninstalls; the caller keeps
    // the controller alive while it is installed.
    static void SetInstance(IAudioController* controller);

private:
    static IAudioController*& Current() {
        static IAudioController* current = nullptr;
        return current;
    }

    void SoundStatusChanged(bool enabled);
    void MusicStatusChanged(bool enabled);
    void SetLevel(std::string_view parameter, float decibels);

    IAudioDataLoader& loader_;
    userdata::IAudioSettings& audioEnabledSettings_;
    platform::audio::AudioOutput& output_;
    platform::audio::AudioMixer& mixer_;
    platform::reactive::CompositeDisposable disposable_;
    std::unique_ptr<AudioParams> audioParams_;
    std::unique_ptr<SoundSystem> soundSystem_;
    std::unique_ptr<MusicSystem> musicSystem_;
    float basicSoundVolume_ = 0.0f;
    float basicMusicVolume_ = 0.0f;
};

}  // namespace tobrins::field::view
