/*
 * Turns requests about audio sources into SDL_mixer calls, with up to 32 sounds at once. Play goes
 * through Chunk, which loads a clip the first time its key is asked for and, for a pitch other
 * than 1, makes a resampled copy; the result starts on a free channel. The maps channels_ (source
 * to channel) and owners_ (channel to source) record who sounds where, and Stop, Pause, Resume and
 * Update find their channel through ChannelOf. Volumes are worked out again on Play, Update and
 * LevelsChanged. Sources are kept as plain pointers, so one that has played has to be stopped
 * before it is destroyed.
 */
#include "platform/backend/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/ContentFile.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::backend {
namespace {

using log::Logger;

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// The device buffer in sample frames: 1024 at 44100 Hz is about 23 ms, which a new sound may have
// to wait before it is heard.
constexpr int kChunkSamples = 1024;
// Pitches closer than this share one resampled copy.
constexpr float kPitchStep = 0.01f;

// Linear resampling of 16-bit interleaved frames; a negative pitch plays backwards.
std::vector<unsigned char> Resample(const Mix_Chunk& chunk, float pitch) {
    // The chunk must be in the device's format, which Mix_LoadWAV converts to: one frame is two
    // 16-bit samples, 4 bytes.
    const std::size_t frameBytes = sizeof(Sint16) * kOutputChannels;
    const std::size_t frames = chunk.alen / frameBytes;
    const float speed = std::abs(pitch);
    // A pitch of 2 turns 1000 frames into 500, a pitch of 0.5 into 2000. The speed must not be
    // zero; Play turns such pitches away before a copy is asked for.
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / speed);
    std::vector<unsigned char> out(outFrames * frameBytes);
    std::vector<Sint16> input(frames * kOutputChannels);
    std::memcpy(input.data(), chunk.abuf, frames * frameBytes);
    std::vector<Sint16> output(outFrames * kOutputChannels);
    for (std::size_t i = 0; i < outFrames; ++i) {
        double position = static_cast<double>(i) * speed;
        if (pitch < 0.0f) {
            // Backwards, output frame 0 reads the last input frame and the position falls from
            // there.
            position = static_cast<double>(frames - 1) - position;
        }
        position = std::clamp(position, 0.0, static_cast<double>(frames - 1));
        // Blends the two input frames around the position: at pitch 1.5, output frame 1 sits at
        // 1.5 and takes half of frame 1 and half of frame 2. At the last frame both neighbours are
        // the same one, so nothing past the end is read.
        const auto low = static_cast<std::size_t>(position);
        const std::size_t high = std::min(low + 1, frames - 1);
        const double share = position - static_cast<double>(low);
        for (int c = 0; c < kOutputChannels; ++c) {
            const double value =
                input[low * kOutputChannels + c] * (1.0 - share) + input[high * kOutputChannels + c] * share;
            output[i * kOutputChannels + c] = static_cast<Sint16>(std::lround(value));
        }
    }
    std::memcpy(out.data(), output.data(), out.size());
    return out;
}

}  // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open(const audio::AudioMixer* mixer, Locate locate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Logger::Warning("Backend> SDL_InitSubSystem(audio) failed: {}; no sound", SDL_GetError());
        // A null result means silence, not an error to raise. The later failure below also gives
        // the audio subsystem back, since no object exists whose destructor would.
        return nullptr;
    }
    // The exact format, so resampled copies can be made without asking.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkSamples, nullptr, 0) != 0) {
        Logger::Warning("Backend> Mix_OpenAudioDevice failed: {}; no sound", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Channel numbers index owners_, so the device gets exactly as many channels as that vector
    // has entries.
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput(mixer, std::move(locate)));
}

MixerAudioOutput::MixerAudioOutput(const audio::AudioMixer* mixer, Locate locate)
    : mixer_(mixer), locate_(locate ? std::move(locate) : Locate(ContentFile)), owners_(kChannels, nullptr) {}

MixerAudioOutput::~MixerAudioOutput() {
    // Playback stops first, because the device reads the chunks' memory while they sound. The
    // resampled bytes in pitchedSamples_ are members and so outlive the chunks freed here that
    // point into them.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : pitched_) {
        Mix_FreeChunk(chunk);
    }
    for (auto& [key, chunk] : clips_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the chunk to play for a key and pitch, or null when the clip is unavailable. The
// returned chunk stays owned by this object.
Mix_Chunk* MixerAudioOutput::Chunk(const std::string& key, float pitch) {
    Mix_Chunk* clip = nullptr;
    if (const auto found = clips_.find(key); found != clips_.end()) {
        clip = found->second;
    } else if (!failed_.contains(key)) {
        // A locator that throws leaves the path empty, so it ends in the same silent outcome as a
        // key that is not found.
        std::filesystem::path file;
        try {
            file = locate_(key);
        } catch (const std::exception& error) {
            Logger::Warning("Backend> The sound \"{}\" cannot be located ({}); it stays silent", key,
                            error.what());
        }
        if (!file.empty()) {
            clip = Mix_LoadWAV(file.c_str());
            if (clip == nullptr) {
                Logger::Warning("Backend> The sound \"{}\" ({}) cannot be read: {}; it stays silent", key,
                                file.string(), Mix_GetError());
            }
        } else {
            Logger::Warning("Backend> No sound \"{}\" in the content pack; it stays silent", key);
        }
        if (clip == nullptr) {
            // Remembering the key keeps a broken clip from being searched for and logged again at
            // each play. Nothing takes keys out of this set, so the clip stays silent for the life
            // of this object.
            failed_.insert(key);
            return nullptr;
        }
        clips_.emplace(key, clip);
    }
    if (clip == nullptr) {
        return nullptr;
    }
    // Pitch becomes a whole number of steps, usable as a map key: 1.004 gives 100 and plays the
    // clip itself, 1.5 gives 150, and -1 gives -100, a reversed copy.
    const int step = static_cast<int>(std::lround(pitch / kPitchStep));
    if (step == static_cast<int>(std::lround(1.0f / kPitchStep))) {
        return clip;
    }
    const auto pitchKey = std::make_pair(key, step);
    if (const auto found = pitched_.find(pitchKey); found != pitched_.end()) {
        return found->second;
    }
    auto samples =
        std::make_unique<std::vector<unsigned char>>(Resample(*clip, static_cast<float>(step) * kPitchStep));
    Mix_Chunk* pitched = Mix_QuickLoad_RAW(samples->data(), static_cast<Uint32>(samples->size()));
    if (pitched == nullptr) {
        // Without a copy the clip is still heard, at its normal pitch.
        return clip;
    }
    // Mix_QuickLoad_RAW does not copy the bytes, so they are kept under the same key for as long
    // as the chunk exists.
    pitchedSamples_.insert_or_assign(pitchKey, std::move(samples));
    pitched_.emplace(pitchKey, pitched);
    return pitched;
}

int MixerAudioOutput::ChannelOf(const audio::AudioSource& source) const {
    // Both maps must agree. A sound that has run out keeps its entries until it is stopped or its
    // channel goes to another source, so a channel found here is not proof that something is
    // audible.
    const auto found = channels_.find(&source);
    if (found == channels_.end() || owners_[static_cast<std::size_t>(found->second)] != &source) {
        return -1;
    }
    return found->second;
}

void MixerAudioOutput::ApplyVolume(const audio::AudioSource& source, int channel) const {
    // Source volume times group level, limited to 0..1 and scaled to the device's 128 steps: 0.5
    // in a group at 0 dB gives 64. A boosted group cannot go beyond the full 128.
    float level = source.Volume();
    if (mixer_ != nullptr) {
        level *= audio::AudioMixer::DecibelsToLinear(mixer_->GroupDecibels(source.OutputGroup()));
    }
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerAudioOutput::Play(const audio::AudioSource& source) {
    // Playing again restarts the sound, and the old one ends even when the checks below let
    // nothing new start.
    Stop(source);
    const audio::AudioClip* clip = source.Clip();
    // A pitch of zero holds the clip: nothing is heard.
    if (clip == nullptr || std::abs(source.Pitch()) < kPitchStep) {
        return;
    }
    Mix_Chunk* chunk = Chunk(clip->key, source.Pitch());
    if (chunk == nullptr) {
        return;
    }
    // The first -1 asks for any free channel; the last argument counts extra passes, where -1
    // loops without end.
    const int channel = Mix_PlayChannel(-1, chunk, source.Loop() ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        return;  // every channel busy: this sound is dropped
    }
    // The channel's last owner may have finished without a Stop; its entry goes so that it does
    // not claim the newcomer's channel.
    if (const audio::AudioSource* previous = owners_[static_cast<std::size_t>(channel)]) {
        channels_.erase(previous);
    }
    owners_[static_cast<std::size_t>(channel)] = &source;
    channels_[&source] = channel;
    // A channel keeps the volume of its previous sound, so it has to be set for the new one.
    ApplyVolume(source, channel);
}

void MixerAudioOutput::Stop(const audio::AudioSource& source) {
    const int channel = ChannelOf(source);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        owners_[static_cast<std::size_t>(channel)] = nullptr;
    }
    channels_.erase(&source);
}

void MixerAudioOutput::Pause(const audio::AudioSource& source) {
    if (const int channel = ChannelOf(source); channel >= 0) {
        // The mixer marks a pause with the tick count, so a pause in the first millisecond after
        // SDL started would not hold.
        if (SDL_GetTicks64() == 0) {
            SDL_Delay(1);
        }
        Mix_Pause(channel);
    }
}

void MixerAudioOutput::Resume(const audio::AudioSource& source) {
    if (const int channel = ChannelOf(source); channel >= 0) {
        Mix_Resume(channel);
    }
}

void MixerAudioOutput::Update(const audio::AudioSource& source) {
    const int channel = ChannelOf(source);
    if (channel < 0) {
        return;
    }
    ApplyVolume(source, channel);
    const audio::AudioClip* clip = source.Clip();
    if (!source.Loop() && clip != nullptr && std::abs(source.Pitch()) >= kPitchStep) {
        // The pass that plays now is the last one.
        const double left = (clip->lengthSeconds - source.PlaybackTime()) / std::abs(source.Pitch());
        // Ends a looping channel when the current pass is over: a 3 second clip at second 1 with
        // pitch 2 has 1000 ms left. The floor of 1 matters because SDL_mixer takes zero or less as
        // removing the time limit.
        Mix_ExpireChannel(channel, std::max(1, static_cast<int>(std::lround(left * 1000.0))));
    }
}

void MixerAudioOutput::LevelsChanged() {
    for (std::size_t channel = 0; channel < owners_.size(); ++channel) {
        if (owners_[channel] != nullptr) {
            ApplyVolume(*owners_[channel], static_cast<int>(channel));
        }
    }
}

// Frees a clip with its resampled copies, or keeps the lot if one of them is still playing or
// paused. A later Play loads the clip again.
void MixerAudioOutput::Unload(const audio::AudioClip& clip) {
    const auto found = clips_.find(clip.key);
    if (found == clips_.end()) {
        return;
    }
    std::vector<Mix_Chunk*> chunks{found->second};
    for (const auto& [pitchKey, chunk] : pitched_) {
        if (pitchKey.first == clip.key) {
            chunks.push_back(chunk);
        }
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        // Mix_FreeChunk would halt a channel that is using the chunk, cutting the sound off.
        if (Mix_Playing(channel) != 0 && std::ranges::find(chunks, Mix_GetChunk(channel)) != chunks.end()) {
            return;  // still heard: the samples stay until the next unload
        }
    }
    for (auto pitched = pitched_.begin(); pitched != pitched_.end();) {
        if (pitched->first.first == clip.key) {
            // The chunk goes before the bytes it points to, and the map entry last, since its key
            // is still needed to find those bytes.
            Mix_FreeChunk(pitched->second);
            pitchedSamples_.erase(pitched->first);
            pitched = pitched_.erase(pitched);
        } else {
            ++pitched;
        }
    }
    Mix_FreeChunk(found->second);
    clips_.erase(found);
}

int MixerAudioOutput::ChannelVolume(const audio::AudioSource& source) const {
    const int channel = ChannelOf(source);
    // A volume of -1 makes Mix_Volume report the level without changing it.
    return channel >= 0 ? Mix_Volume(channel, -1) : -1;
}

bool MixerAudioOutput::IsSounding(const audio::AudioSource& source) const {
    const int channel = ChannelOf(source);
    // Mix_Playing also counts paused channels, hence the second question.
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

}  // namespace tobrins::platform::backend
