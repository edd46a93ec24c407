/*
 * Plays wave files through the mixer-backed output on SDL's dummy device and checks whether each
 * source sounds and how loud its channel is. The fixture writes a short tone, exposes a mixer
 * level and opens an output whose locator maps the clip key "tone" to that file. Tests then drive
 * audio sources and read the result back from the output, covering volume, pause, pitch, group
 * levels and unloading. A separate test opens an output without a mixer and plays the default
 * content's wave files by file name.
 */
#include "platform/backend/MixerAudioOutput.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "support/TestSourceDir.h"

namespace tobrins::platform::backend {
namespace {

// Half a second of a quiet tone, 16-bit stereo at 44.1 kHz.
void WriteWave(const std::filesystem::path& file) {
    constexpr std::uint32_t kRate = 44100;
    constexpr std::uint32_t kFrames = kRate / 2;
    // A frame is two channels of two bytes, so 22050 frames make 88200 bytes.
    constexpr std::uint32_t kDataBytes = kFrames * 4;
    std::ofstream out(file, std::ios::binary);
    // Values go out in the host's byte order while RIFF is little-endian, so the helper relies on
    // a little-endian host.
    const auto u32 = [&out](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    const auto u16 = [&out](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts everything after its own field: 36 bytes of headers plus the samples,
    // 88236 here.
    u32(36 + kDataBytes);
    out.write("WAVEfmt ", 8);
    // A 16-byte format block follows: PCM, two channels, the rate, 176400 bytes a second, 4 bytes
    // a frame and 16 bits a sample.
    u32(16);
    u16(1);
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(kDataBytes);
    for (std::uint32_t i = 0; i < kFrames; ++i) {
        const auto sample = static_cast<std::int16_t>(std::lround(3000.0 * std::sin(i * 0.05)));
        u16(static_cast<std::uint16_t>(sample));
        u16(static_cast<std::uint16_t>(sample));
    }
}

class MixerAudioOutputTest : public ::testing::Test {
protected:
    // The driver variable and the wave must both be in place before the output opens and a clip is
    // played. An unknown key gets an empty path, which is how the tests obtain a missing clip.
    MixerAudioOutputTest() {
        // No sound card is needed: the dummy device mixes into nothing.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        WriteWave(wave);
        mixer.ExposeParameter("Sounds", -6.0f);
        output = MixerAudioOutput::Open(&mixer, [this](const std::string& key) {
            return key == "tone" ? wave : std::filesystem::path();
        });
    }
    // The output goes first, as it was given the mixer's address and a locator that reads this
    // fixture's path.
    ~MixerAudioOutputTest() override {
        output.reset();
        std::filesystem::remove(wave);
    }

    // The process id keeps test processes running side by side from sharing a file.
    std::filesystem::path wave = std::filesystem::temp_directory_path() /
                                 ("tobrins-mixer-test-" + std::to_string(::getpid()) + ".wav");
    audio::AudioMixer mixer;
    std::unique_ptr<MixerAudioOutput> output;
};

TEST_F(MixerAudioOutputTest, ASourcePlaysItsClipAtItsVolumeTimesItsGroupsLevel) {
    ASSERT_NE(output, nullptr);
    const audio::AudioClip tone{"tone", 0.5};
    audio::AudioSource source(*output);
    source.SetClip(&tone);
    source.SetOutputGroup("Sounds");
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_TRUE(output->IsSounding(source));
    // 0.5 at -6 dB (about half again): a quarter of the device's full volume of 128.
    EXPECT_NEAR(output->ChannelVolume(source), 32, 1);

    // Raised while playing, the volume reaches the channel without a new Play: 1.0 times about
    // 0.501 times 128 is about 64.
    source.SetVolume(1.0f);
    EXPECT_NEAR(output->ChannelVolume(source), 64, 1);
    source.Pause();
    EXPECT_FALSE(output->IsSounding(source));
    source.UnPause();
    EXPECT_TRUE(output->IsSounding(source));
    source.Stop();
    EXPECT_FALSE(output->IsSounding(source));
}

TEST_F(MixerAudioOutputTest, OtherPitchesPlayAndAMissingClipStaysSilent) {
    ASSERT_NE(output, nullptr);
    const audio::AudioClip tone{"tone", 0.5};
    audio::AudioSource fast(*output);
    fast.SetClip(&tone);
    fast.SetPitch(2.0f);
    fast.Play();
    EXPECT_TRUE(output->IsSounding(fast));
    audio::AudioSource backwards(*output);
    backwards.SetClip(&tone);
    backwards.SetPitch(-0.5f);
    backwards.Play();
    EXPECT_TRUE(output->IsSounding(backwards));

    const audio::AudioClip missing{"missing", 1.0};
    audio::AudioSource silent(*output);
    silent.SetClip(&missing);
    silent.Play();
    // A second Play after the failed one must stay silent as well.
    silent.Play();
    EXPECT_FALSE(output->IsSounding(silent));
}

TEST_F(MixerAudioOutputTest, GroupsHearTheirAncestorsLevelsAndAnUnloadedClipLoadsAgainOnItsNextPlay) {
    ASSERT_NE(output, nullptr);
    mixer.ExposeParameter("SoundsVolume", 0.0f);
    mixer.AddGroup("Main", "", "SoundsVolume");
    // "Short" has no level parameter of its own, so what it hears comes from "Main": 0 dB gives
    // the full 128, and the minimum gives 0.
    mixer.AddGroup("Short", "Main");
    const audio::AudioClip tone{"tone", 0.5};
    audio::AudioSource source(*output);
    source.SetClip(&tone);
    source.SetOutputGroup("Short");
    source.Play();
    EXPECT_EQ(output->ChannelVolume(source), 128);
    // A level set while the source plays is heard once the output is told.
    mixer.SetFloat("SoundsVolume", audio::AudioMixer::kMinDecibels);
    output->LevelsChanged();
    EXPECT_EQ(output->ChannelVolume(source), 0);

    // Unloading has no effect while a source is playing the clip; once the source has stopped, the
    // same call drops it.
    output->Unload(tone);
    EXPECT_TRUE(output->IsLoaded("tone"));  // still heard
    source.Stop();
    output->Unload(tone);
    EXPECT_FALSE(output->IsLoaded("tone"));
    source.Play();
    EXPECT_TRUE(output->IsSounding(source));
    EXPECT_TRUE(output->IsLoaded("tone"));
}

// Every sound of the default content pack is a file the device plays.
TEST(MixerAudioOutputContentTest, EverySoundOfTheDefaultContentPlays) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::filesystem::path sounds =
        std::filesystem::path(tobrins_test_source_dir()) / "content" / "audio";
    auto output = MixerAudioOutput::Open(nullptr, [&](const std::string& key) { return sounds / key; });
    ASSERT_NE(output, nullptr);
    int played = 0;
    for (const auto& file : std::filesystem::directory_iterator(sounds)) {
        if (file.path().extension() != ".wav") {
            continue;
        }
        // The key is the whole file name with its extension, since the locator just appends it to
        // the folder.
        const audio::AudioClip clip{file.path().filename().string(), 1.0};
        audio::AudioSource source(*output);
        source.SetClip(&clip);
        source.Play();
        EXPECT_TRUE(output->IsSounding(source)) << clip.key;
        ++played;
    }
    // Without this, a folder holding no wave files would pass with nothing played.
    EXPECT_GT(played, 30);
}

}  // namespace
}  // namespace tobrins::platform::backend
