/*
 * Loads the real audio settings from the content folder and checks that they are complete enough
 * to start the audio system and play the sounds listed here. The fixture owns the asset loader and
 * makes it the current one while a test runs; Load then drives frames until the asset arrives. The
 * settings go through a fixed loader into an AudioSystem, whose output is only recorded. One log
 * capture spans both loading and playing, so a problem reported at either stage fails the test.
 */
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "common/MusicType.h"
#include "common/SoundType.h"
#include "field/view/AudioSettings.h"
#include "field/view/AudioSystem.h"
#include "field/view/IMusicController.h"
#include "field/view/ISoundController.h"
#include "field/view/SoundPool.h"
#include "field/view/SoundSystem.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioMixer.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::field::view {
namespace {

using common::MusicType;
using common::SoundType;

class AudioContentTest : public platform::task::FrameLoopFixture {
protected:
    // Members are built before this body runs, so loader_ is ready when its address is published.
    AudioContentTest() { platform::assets::AssetLoader::SetCurrent(&loader_); }
    // The body runs before loader_ is destroyed, so the global pointer never refers to a dead
    // loader.
    ~AudioContentTest() override { platform::assets::AssetLoader::SetCurrent(nullptr); }

    // Runs at most 30 frames, so an asset that never finishes cannot hang the test. The caller
    // checks the result for null before using it.
    std::shared_ptr<view::AudioSettings> Load() {
        auto handle = loader_.LoadAssetAsync<view::AudioSettings>("AudioSettings.asset");
        for (int frame = 0; frame < 30 && !handle.IsDone(); ++frame) {
            RunFrame();
        }
        return handle.Result();
    }

    // Reads from the source tree, so the test needs that folder present at the path set when it
    // was built.
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
};

// The sounds the game plays so far, and the ones the field, the drags, the rewards and the portal
// name, each have a clip in the default pack; the main and desert themes too.
TEST_F(AudioContentTest, TheDefaultPackGivesEverySoundTheGameNamesItsClipAndPlaysItFromThePools) {
    platform::log::ScopedLogCapture log;
    const std::shared_ptr<view::AudioSettings> settings = Load();
    ASSERT_NE(settings, nullptr);
    test_support::FixedLoader data(settings);
    test_support::Switches switches(true, true);
    test_support::RecordingOutput output;
    platform::audio::AudioMixer mixer;
    // Declared after the loader, switches, output and mixer it is given, so it is destroyed before
    // them.
    AudioSystem audio(data, switches, output, mixer);
    audio.Initialize().GetResult();
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 0u);

    const SoundType named[] = {
        SoundType::LongTap,
        SoundType::ShortTap,
        SoundType::SpecialAction,
        SoundType::OpenRewardsWindow,
        SoundType::InRewardWindowChestTap,
        SoundType::InRewardWindowRewardTap,
        SoundType::BarrelSpawn,
        SoundType::BarrelWithEntityOpen,
        SoundType::BarrelWithResourceOpen,
        SoundType::ShaftUp,
        SoundType::ShaftLevelUp,
        SoundType::Merge,
        SoundType::MergeExpected,
        SoundType::ObstacleFilled,
        SoundType::BigObstacleFilled,
        SoundType::ObstacleFilledDesert,
        SoundType::DynamiteExplode,
        SoundType::DynamiteExplodeExpected,
        SoundType::PortalOpenedCutscene,
        SoundType::RewardWindowTheme,
        SoundType::WorkerSound_1,
        SoundType::WorkerSound_9,
        SoundType::GemsReceived,
        SoundType::GemsSpent,
        SoundType::GoldReceived,
        SoundType::JettonsReceived,
        SoundType::JettonsSpent,
        SoundType::MagicDustReceived,
        SoundType::KeysReceived,
        SoundType::CrownsReceived,
    };
    for (const SoundType type : named) {
        EXPECT_TRUE(audio.Sound().HasAudioClip(type)) << static_cast<int>(type);
        // No frame runs between the plays, so earlier sounds have no time to end. Later ones may
        // have to cut them, and each play must still start a source.
        audio.Sound().Play(type);
    }
    EXPECT_EQ(output.started.size(), std::size(named));
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 0u);
    for (const AudioLayer layer :
         {AudioLayer::ShortSounds, AudioLayer::LongSounds, AudioLayer::SoundsWithEffect}) {
        EXPECT_GE(audio.Sounds()->Pool(layer)->Size(), 1u) << NameOf(layer);
    }
    EXPECT_TRUE(audio.Music().HasAudioClip(MusicType::Main));
    EXPECT_TRUE(audio.Music().HasAudioClip(MusicType::Desert));
    // GetFloat gives an optional, so a parameter the mixer lacks fails here as well as a wrong
    // level. Both switches are on, so the basic volumes apply and not the muted level.
    EXPECT_EQ(mixer.GetFloat(AudioSystem::SoundsVolumeKey), audio.BasicSoundVolume());
    EXPECT_EQ(mixer.GetFloat(AudioSystem::MusicVolumeKey), audio.BasicMusicVolume());
}

}  // namespace
}  // namespace tobrins::field::view
