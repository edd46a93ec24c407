/*
 * Runs the audio system twice over one set of records and checks that the sound and music switches
 * flipped in the first run reach the saved file and govern the second. The first run ends with a
 * forced save, the JSON is read back, and another StartUp begins the next run.
 */
#include <memory>

#include <gtest/gtest.h>

#include "common/SoundType.h"
#include "field/AudioTestSupport.h"
#include "field/view/AudioSystem.h"
#include "field/view/IMusicController.h"
#include "field/view/ISoundController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/json/Value.h"
#include "userdata/ContainerTestSupport.h"

namespace tobrins::userdata {
namespace {

using field::view::AudioSystem;
namespace audio_support = field::view::test_support;

// The switches the player sets in the audio system are the global records' and outlive the run.
class AudioSwitchesTest : public test_support::ContainerFixture {
protected:
    std::unique_ptr<AudioSystem> StartAudio() {
        auto audio = std::make_unique<AudioSystem>(loader_, *global_, output_, mixer_);
        audio->Initialize().GetResult();
        return audio;
    }

    audio_support::FixedLoader loader_{
        audio_support::MakeSettings({audio_support::Sound(common::SoundType::Merge, {0.2})},
                                    {audio_support::Music(common::MusicType::Main)})};
    audio_support::RecordingOutput output_;
    platform::audio::AudioMixer mixer_;
};

TEST_F(AudioSwitchesTest, TheSwitchesAreSavedInTheirRecordAndTheNextRunStartsWithThem) {
    StartUp();
    {
        // The block ends the first audio system before the file is read and the second StartUp
        // runs, so the two never exist together.
        auto audio = StartAudio();
        // A new player hears the sounds and no music.
        EXPECT_TRUE(audio->Sound().Enabled());
        EXPECT_FALSE(audio->Music().Enabled());
        audio->Sound().SetEnabled(false);
        audio->Music().SetEnabled(true);
        saver_.ForceSave();
    }
    const platform::json::Value saved = ReadJson(Root() / "audioVibroData.json");
    ASSERT_TRUE(saved.IsObject());
    EXPECT_FALSE(saved.Find("IsSoundEnabled")->AsBool());
    EXPECT_TRUE(saved.Find("IsMusicEnabled")->AsBool());
    // The test never touches vibration, so this is the value a new player starts with.
    EXPECT_TRUE(saved.Find("IsVibrationEnabled")->AsBool());

    StartUp();
    auto audio = StartAudio();
    EXPECT_FALSE(audio->Sound().Enabled());
    EXPECT_TRUE(audio->Music().Enabled());
    EXPECT_EQ(mixer_.GetFloat(AudioSystem::SoundsVolumeKey), platform::audio::AudioMixer::kMinDecibels);
    EXPECT_EQ(mixer_.GetFloat(AudioSystem::MusicVolumeKey), -6.0f);
    // The loader's settings have a sound for Merge, so the empty list comes from the switch and
    // not from a missing entry. The recorder is shared by both runs.
    audio->Sound().Play(common::SoundType::Merge);
    EXPECT_TRUE(output_.started.empty());
}

}  // namespace
}  // namespace tobrins::userdata
