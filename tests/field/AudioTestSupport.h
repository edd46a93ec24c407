#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "field/view/AudioSettings.h"
#include "field/view/IAudioDataLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "userdata/IAudioSettings.h"

namespace tobrins::field::view::test_support {

// Hears which sources started what, and which clips were let go.
class RecordingOutput final : public platform::audio::AudioOutput {
public:
    void Play(const platform::audio::AudioSource& source) override {
        // Only the address is kept, so a source must outlive the recorder's use of it.
        started.push_back(&source);
        // A source without a clip still adds an empty string, which keeps startedClips in step
        // with started: the same index describes the same call in both.
        startedClips.push_back(source.Clip() != nullptr ? source.Clip()->key : std::string());
    }
    void Stop(const platform::audio::AudioSource&) override {}
    void Pause(const platform::audio::AudioSource&) override {}
    void Resume(const platform::audio::AudioSource&) override {}
    void Update(const platform::audio::AudioSource&) override {}
    void LevelsChanged() override { ++levelChanges; }
    void Unload(const platform::audio::AudioClip& clip) override { unloaded.insert(clip.key); }

    // Turns the call list into distinct sources, so a source that was started three times counts
    // once. Use started when the number or order of plays matters.
    std::set<const platform::audio::AudioSource*> Heard() const { return {started.begin(), started.end()}; }

    std::vector<const platform::audio::AudioSource*> started;
    std::vector<std::string> startedClips;
    std::set<std::string> unloaded;
    int levelChanges = 0;
};

class FixedLoader final : public IAudioDataLoader {
public:
    // The loader shares ownership of the settings and returns the same object on each call, so a
    // change made through one pointer shows through the others.
    explicit FixedLoader(std::shared_ptr<view::AudioSettings> settings) : settings_(std::move(settings)) {}
    std::shared_ptr<view::AudioSettings> AudioSettings() const override { return settings_; }

private:
    std::shared_ptr<view::AudioSettings> settings_;
};

class Switches final : public userdata::IAudioSettings {
public:
    Switches(bool music, bool sound) : music_(music), sound_(sound) {}
    bool IsMusicEnabled() const override { return music_; }
    void SetIsMusicEnabled(bool value) override { music_ = value; }
    bool IsSoundEnabled() const override { return sound_; }
    void SetIsSoundEnabled(bool value) override { sound_ = value; }

private:
    bool music_;
    bool sound_;
};

// The dependency carries its clip already made, and both get the same key, so a key recorded by
// RecordingOutput can be compared directly with the one in the settings.
inline platform::assets::AssetDependency<platform::audio::AudioClip> Clip(const std::string& key,
                                                                          double seconds) {
    return {key, std::make_shared<platform::audio::AudioClip>(platform::audio::AudioClip{key, seconds})};
}

// Makes one clip per given length, and an empty list makes an event without clips. Keys are
// numbered from 0 within the type: a type of value 4 with two lengths gives sound_4_0.wav and
// sound_4_1.wav.
inline SoundTypeEvent Sound(common::SoundType type, std::initializer_list<double> clipSeconds,
                            bool withEffect = false) {
    SoundTypeEvent entry;
    entry.Type = static_cast<std::int32_t>(type);
    int index = 0;
    for (const double seconds : clipSeconds) {
        entry.Event.AudioClips.push_back(
            Clip("sound_" + std::to_string(entry.Type) + "_" + std::to_string(index++) + ".wav", seconds));
    }
    entry.Event.WithEffect = withEffect;
    return entry;
}

inline MusicTypeEvent Music(common::MusicType type, double seconds = 8.0) {
    MusicTypeEvent entry;
    entry.Type = static_cast<std::int32_t>(type);
    entry.Event.AudioClip = Clip("music_" + std::to_string(entry.Type) + ".wav", seconds);
    return entry;
}

// Settings as the content authors them: every layer's group under "Sounds" (0 dB) or "Music"
// (-6 dB), pools of the given sizes, and the events given.
inline std::shared_ptr<view::AudioSettings> MakeSettings(std::vector<SoundTypeEvent> sounds,
                                                         std::vector<MusicTypeEvent> musics,
                                                         int shortPool = 3, int longPool = 2,
                                                         int effectPool = 2) {
    auto settings = std::make_shared<view::AudioSettings>();
    // The pool keys 1, 2 and 3 match the mixer keys of ShortSounds, LongSounds and
    // SoundsWithEffect below, so both maps have to be renumbered together.
    settings->soundPoolSettings = {{1, shortPool}, {2, longPool}, {3, effectPool}};
    settings->soundEvents = std::move(sounds);
    settings->musicEvents = std::move(musics);
    settings->mixers = {
        {0, {"Sounds", "", "SoundsVolume", 0.0f}}, {1, {"ShortSounds", "Sounds", "", 0.0f}},
        {2, {"LongSounds", "Sounds", "", 0.0f}},   {3, {"SoundsWithEffect", "Sounds", "", 0.0f}},
        {4, {"Music", "", "MusicVolume", -6.0f}},
    };
    return settings;
}

}  // namespace tobrins::field::view::test_support
