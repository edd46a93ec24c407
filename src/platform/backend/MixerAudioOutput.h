#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioOutput.h"

struct Mix_Chunk;

namespace tobrins::platform::audio {
class AudioMixer;
}

namespace tobrins::platform::backend {

// Plays audio sources through the sound device with SDL_mixer: each source's clip (a WAV or OGG
// file of the content pack, found by its key) at the source's volume times its mixer group's
// level, looped or once. Pitch is heard by playing a resampled copy of the clip (made once per
// clip and pitch); a change of pitch applies from the next play, and switching looping off lets
// the current pass end. A clip that cannot be found or read is logged once with its key and stays
// silent.
class MixerAudioOutput : public audio::AudioOutput {
public:
    using Locate = std::function<std::filesystem::path(const std::string& key)>;

    static constexpr int kChannels = 32;

    // Nothing, after a log line naming the failing call, when no sound device opens. The mixer
    // gives the group levels (a parameter named after the group), when there is one; locate
    // defaults to the current asset loader's catalogue.
    static std::unique_ptr<MixerAudioOutput> Open(const audio::AudioMixer* mixer = nullptr,
                                                  Locate locate = {});
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    void Play(const audio::AudioSource& source) override;
    void Stop(const audio::AudioSource& source) override;
    void Pause(const audio::AudioSource& source) override;
    void Resume(const audio::AudioSource& source) override;
    void Update(const audio::AudioSource& source) override;
    void LevelsChanged() override;
    void Unload(const audio::AudioClip& clip) override;
    // Whether the clip's samples are held now.
    bool IsLoaded(const std::string& key) const { return clips_.contains(key); }

    // Whether the device is playing the source's clip now.
    bool IsSounding(const audio::AudioSource& source) const;
    // The device volume of the source's channel (0..128), or -1 when it plays nowhere.
    int ChannelVolume(const audio::AudioSource& source) const;

private:
    MixerAudioOutput(const audio::AudioMixer* mixer, Locate locate);

    Mix_Chunk* Chunk(const std::string& key, float pitch);
    // The channel playing the source, if it still does.
    int ChannelOf(const audio::AudioSource& source) const;
    void ApplyVolume(const audio::AudioSource& source, int channel) const;

    const audio::AudioMixer* mixer_;
    Locate locate_;
    std::map<std::string, Mix_Chunk*> clips_;
    std::map<std::pair<std::string, int>, Mix_Chunk*> pitched_;
    std::map<std::pair<std::string, int>, std::unique_ptr<std::vector<unsigned char>>> pitchedSamples_;
    std::set<std::string> failed_;
    std::map<const audio::AudioSource*, int> channels_;
    std::vector<const audio::AudioSource*> owners_;
};

}  // namespace tobrins::platform::backend
