/*
 * Drives a whole AudioSystem built from small made-up settings and checks its pools, music,
 * switches, mute, fades and start-up failures. Start wires the system to a fixed loader, on/off
 * switches, a recording output and a mixer, and finishes its set-up before the test goes on. Tests
 * then act through Sound() and Music() and look at the results in the pools, the mixer levels and
 * the recorded output. Time moves only when a test runs frames, so clip ends, the pool refresh and
 * fades happen at known moments.
 */
#include "field/view/AudioSystem.h"

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "common/MusicType.h"
#include "common/SoundType.h"
#include "field/view/AudioSettingsError.h"
#include "field/view/MusicSystem.h"
#include "field/view/SoundPool.h"
#include "field/view/SoundSystem.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::field::view {
namespace {

using common::MusicType;
using common::SoundType;
using platform::audio::AudioMixer;
using platform::audio::AudioSource;
using namespace test_support;

class AudioSystemPlaybackTest : public platform::task::FrameLoopFixture {
protected:
    // Errors from Initialize come out of GetResult, so settings that cannot be used fail the test
    // here. The loader and switches are made first because the system is given references to them.
    void Start(std::shared_ptr<view::AudioSettings> settings, bool music = true, bool sound = true) {
        loader_ = std::make_unique<FixedLoader>(std::move(settings));
        switches_ = std::make_unique<Switches>(music, sound);
        audio_ = std::make_unique<AudioSystem>(*loader_, *switches_, output_, mixer_);
        audio_->Initialize().GetResult();
    }

    const SoundPool& Pool(AudioLayer layer) const { return *audio_->Sounds()->Pool(layer); }
    // Counts slots that both hold the type and are still playing. The type alone is not enough,
    // since a slot keeps it after its clip has ended, until the pool's refresh.
    std::size_t PlayingOf(AudioLayer layer, SoundType type) const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < Pool(layer).Size(); ++i) {
            count += Pool(layer).TypeAt(i) == type && Pool(layer).Source(i).IsPlaying() ? 1 : 0;
        }
        return count;
    }
    // A parameter the mixer does not know reads as 1234, a level no test expects, so the
    // comparison fails instead of passing by chance.
    float Level(std::string_view parameter) const { return mixer_.GetFloat(parameter).value_or(1234.0f); }

    RecordingOutput output_;
    AudioMixer mixer_;
    std::unique_ptr<FixedLoader> loader_;
    std::unique_ptr<Switches> switches_;
    // Declared last so that it is destroyed first, while the output, mixer, loader and switches it
    // was given still exist.
    std::unique_ptr<AudioSystem> audio_;
};

TEST_F(AudioSystemPlaybackTest, AnEventPlaysInThePoolItsClipsLengthsGiveIt) {
    // Merge has a clip of 1.5 s and belongs to the long sounds; the longest clip of ShortTap is
    // exactly 1.0 s and it stays with the short ones. The effect flag wins over length, for 0.3 s
    // and 2.0 s alike.
    const struct {
        SoundType type;
        std::initializer_list<double> clips;
        bool withEffect;
        AudioLayer layer;
    } cases[] = {
        {SoundType::Merge, {0.5, 1.5}, false, AudioLayer::LongSounds},
        {SoundType::ShortTap, {0.5, 1.0}, false, AudioLayer::ShortSounds},
        {SoundType::DynamiteExplode, {0.3}, true, AudioLayer::SoundsWithEffect},
        {SoundType::PortalOpenedCutscene, {2.0}, true, AudioLayer::SoundsWithEffect},
    };
    std::vector<SoundTypeEvent> sounds;
    for (const auto& testCase : cases) {
        sounds.push_back(Sound(testCase.type, testCase.clips, testCase.withEffect));
    }
    Start(MakeSettings(sounds, {}));
    for (const auto& testCase : cases) {
        audio_->Sound().Play(testCase.type);
        EXPECT_EQ(PlayingOf(testCase.layer, testCase.type), 1u) << static_cast<int>(testCase.type);
        // The mixer group bears the layer's name, so the newest source must be routed to the group
        // of its own pool.
        EXPECT_EQ(output_.started.back()->OutputGroup(), NameOf(testCase.layer));
    }
}

TEST_F(AudioSystemPlaybackTest, APoolReusesItsFixedSourcesRoundRobinAndCutsTheFirstWhenAllPlay) {
    // All three clips last under a second, so they share the short pool, which is limited to 3
    // sources here.
    Start(MakeSettings({Sound(SoundType::Merge, {0.9}), Sound(SoundType::ShortTap, {0.1}),
                        Sound(SoundType::GoldReceived, {0.9})},
                       {}, 3));
    const SoundPool& pool = Pool(AudioLayer::ShortSounds);
    ASSERT_EQ(pool.Size(), 3u);
    // Keeps the addresses of the sources before anything plays, to compare with those heard at the
    // end.
    std::set<const AudioSource*> made;
    for (std::size_t i = 0; i < pool.Size(); ++i) {
        made.insert(&pool.Source(i));
    }

    audio_->Sound().Play(SoundType::Merge);         // slot 0
    audio_->Sound().Play(SoundType::ShortTap);      // slot 1, soon over
    audio_->Sound().Play(SoundType::GoldReceived);  // slot 2
    RunFrames(12);                                  // 0.2 s: the tap has ended
    // The index is back at the busy slot 0; the free slot 1 after it is taken.
    audio_->Sound().Play(SoundType::GoldReceived);
    // The 0.9 s sounds in slots 0 and 2 are still playing after 0.2 s, so slot 1 is the only free
    // one.
    EXPECT_EQ(pool.TypeAt(1), SoundType::GoldReceived);
    EXPECT_EQ(pool.TypeAt(0), SoundType::Merge);
    // All three play now: the next sound wraps to slot 0 and cuts the merge.
    audio_->Sound().Play(SoundType::ShortTap);
    EXPECT_EQ(pool.TypeAt(0), SoundType::ShortTap);
    EXPECT_EQ(PlayingOf(AudioLayer::ShortSounds, SoundType::Merge), 0u);

    // No frames run here, so nothing ends and the three slots stay busy; each of the 50 plays has
    // to cut an older sound.
    for (int i = 0; i < 50; ++i) {
        audio_->Sound().Play(i % 2 == 0 ? SoundType::Merge : SoundType::GoldReceived);
    }
    // Every sound was heard on a source the pool made at start-up.
    const std::set<const AudioSource*> heard = output_.Heard();
    // Equality works both ways: no extra source was created, and none of the three was left
    // unused.
    EXPECT_EQ(heard, made);
    EXPECT_EQ(pool.Size(), 3u);
}

TEST_F(AudioSystemPlaybackTest, TheRefreshFreesEndedSlotsAndReaimsTheIndexEveryFiveSeconds) {
    Start(
        MakeSettings({Sound(SoundType::ShortTap, {0.1}), Sound(SoundType::PortalOpenedCutscene, {1.5})}, {}));
    audio_->Sound().Play(SoundType::ShortTap);
    audio_->Sound().Play(SoundType::ShortTap);
    audio_->Sound().PlayLooped(SoundType::PortalOpenedCutscene);
    const SoundPool& shorts = Pool(AudioLayer::ShortSounds);
    // Two taps took slots 0 and 1. The looped sound went to the long pool and did not move this
    // index.
    ASSERT_EQ(shorts.PoolIndex(), 2u);

    // Stops at 4.9 s, just before the refresh. The 0.1 s taps ended long ago, yet their slots
    // still carry the type.
    RunFrames(60, 4.9 / 60);
    EXPECT_EQ(shorts.TypeAt(0), SoundType::ShortTap);
    // Brings the total to 5.1 s, past the refresh at 5 s, which clears both ended slots and sets
    // the index back to 0.
    RunFrames(6, 0.2 / 6);
    EXPECT_EQ(shorts.TypeAt(0), SoundType::None);
    EXPECT_EQ(shorts.TypeAt(1), SoundType::None);
    EXPECT_EQ(shorts.PoolIndex(), 0u);
    // The looped sound still plays after the refresh, on the first slot of its pool.
    EXPECT_EQ(PlayingOf(AudioLayer::LongSounds, SoundType::PortalOpenedCutscene), 1u);
    EXPECT_EQ(Pool(AudioLayer::LongSounds).PoolIndex(), 0u);

    audio_->Sound().Stop(SoundType::PortalOpenedCutscene);
    EXPECT_EQ(PlayingOf(AudioLayer::LongSounds, SoundType::PortalOpenedCutscene), 0u);
    // Sources are reused, so a loop flag left on could make a later one-shot sound in this slot
    // repeat.
    EXPECT_FALSE(Pool(AudioLayer::LongSounds).Source(0).Loop());
}

TEST_F(AudioSystemPlaybackTest, StopAndPlayRestartsASoundInsteadOfPilingItUp) {
    Start(MakeSettings({Sound(SoundType::MergeExpected, {0.8}), Sound(SoundType::LongTap, {0.8})}, {}));
    audio_->Sound().StopAndPlay(SoundType::MergeExpected);
    audio_->Sound().StopAndPlay(SoundType::MergeExpected);
    EXPECT_EQ(PlayingOf(AudioLayer::ShortSounds, SoundType::MergeExpected), 1u);
    // Two starts but one playing source show that the second call really restarted the sound and
    // did not ignore it.
    EXPECT_EQ(output_.started.size(), 2u);

    // With two types, the first is stopped and the second is played in its place.
    audio_->Sound().StopAndPlay(SoundType::MergeExpected, SoundType::LongTap);
    EXPECT_EQ(PlayingOf(AudioLayer::ShortSounds, SoundType::MergeExpected), 0u);
    EXPECT_EQ(PlayingOf(AudioLayer::ShortSounds, SoundType::LongTap), 1u);
    audio_->Sound().ForceStopAll();
    EXPECT_EQ(PlayingOf(AudioLayer::ShortSounds, SoundType::LongTap), 0u);
}

TEST_F(AudioSystemPlaybackTest, ASoundOrMusicMissingFromTheSettingsIsLoggedOnceAndSkipped) {
    Start(MakeSettings({Sound(SoundType::Merge, {0.2})}, {Music(MusicType::Main)}));
    // Created after Start, so lines logged during start-up are not counted.
    platform::log::ScopedLogCapture log;
    // Hearts is asked for six times through two different methods and Zombie three times, yet each
    // may be logged only once.
    for (int i = 0; i < 3; ++i) {
        audio_->Sound().Play(SoundType::Hearts);
        audio_->Sound().StopAndPlay(SoundType::Hearts);
        audio_->Music().Play(MusicType::Zombie);
    }
    EXPECT_TRUE(output_.started.empty());
    // A theme that could not be played must not be remembered as the current one.
    EXPECT_EQ(audio_->Musics()->CurrentMusic(), MusicType::None);
    std::size_t soundLines = 0;
    std::size_t musicLines = 0;
    for (const auto& message : log.Messages()) {
        // The messages name the types by number: 53 stands for Hearts, and the 3 in the music line
        // for Zombie.
        soundLines += message.text.find("no sound for the type 53") != std::string::npos ? 1 : 0;
        musicLines += message.text.find("[Not found] Must playing music: 3") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(soundLines, 1u);
    EXPECT_EQ(musicLines, 1u);
    EXPECT_FALSE(audio_->Sound().HasAudioClip(SoundType::Hearts));

    // The known ones still play.
    audio_->Sound().Play(SoundType::Merge);
    audio_->Music().Play(MusicType::Main);
    EXPECT_EQ(output_.started.size(), 2u);
}

TEST_F(AudioSystemPlaybackTest, TheSoundSwitchSilencesTheMixerStopsTheSourcesAndIsSaved) {
    Start(MakeSettings({Sound(SoundType::Merge, {0.5}), Sound(SoundType::DynamiteExplode, {0.5}, true)}, {}));
    EXPECT_EQ(Level("SoundsVolume"), 0.0f);
    // A looped sound in the effect pool and a plain one in the short pool, so switching off must
    // reach more than one pool and also end a loop.
    audio_->Sound().PlayLooped(SoundType::DynamiteExplode);
    audio_->Sound().Play(SoundType::Merge);

    audio_->Sound().SetEnabled(false);
    EXPECT_FALSE(switches_->IsSoundEnabled());
    EXPECT_EQ(Level("SoundsVolume"), AudioMixer::kMinDecibels);
    // The effect group is checked by itself, as it has to fall silent along with the main sounds
    // level.
    EXPECT_EQ(mixer_.GroupDecibels("SoundsWithEffect"), AudioMixer::kMinDecibels);
    EXPECT_EQ(PlayingOf(AudioLayer::ShortSounds, SoundType::Merge), 0u);
    EXPECT_EQ(PlayingOf(AudioLayer::SoundsWithEffect, SoundType::DynamiteExplode), 0u);
    // The clips of both stopped sounds are unloaded as well.
    EXPECT_EQ(output_.unloaded, (std::set<std::string>{"sound_13_0.wav", "sound_28_0.wav"}));
    // Nothing plays, and no slot is taken, while the switch is off.
    audio_->Sound().Play(SoundType::Merge);
    EXPECT_EQ(output_.started.size(), 2u);
    // Still 1 from the first Merge, which took slot 0: neither the switch nor the ignored play
    // moved it.
    EXPECT_EQ(Pool(AudioLayer::ShortSounds).PoolIndex(), 1u);

    audio_->Sound().SetEnabled(true);
    EXPECT_TRUE(switches_->IsSoundEnabled());
    EXPECT_EQ(Level("SoundsVolume"), 0.0f);
    audio_->Sound().Play(SoundType::Merge);
    // Three, not four: switching on restores the level but does not resume the looped sound; only
    // the new play adds a start.
    EXPECT_EQ(output_.started.size(), 3u);
}

TEST_F(AudioSystemPlaybackTest, TheMusicSwitchStopsTheThemeAndOnlyAPlayStartsItAgain) {
    Start(MakeSettings({}, {Music(MusicType::Main), Music(MusicType::Submarine)}));
    EXPECT_EQ(audio_->BasicMusicVolume(), -6.0f);
    std::vector<bool> announced;
    // The subscriber first receives the current state, true, and then one value per switch, which
    // gives the true, false, true checked below.
    const auto subscription =
        audio_->Music().EnableStream().Subscribe([&](bool on) { announced.push_back(on); });
    audio_->Music().Play(MusicType::Main);
    // Playing the theme that already runs must not restart it, so the count stays at one.
    audio_->Music().Play(MusicType::Main);
    EXPECT_EQ(output_.started.size(), 1u);
    EXPECT_TRUE(audio_->Musics()->Source()->Loop());

    audio_->Music().SetEnabled(false);
    EXPECT_FALSE(switches_->IsMusicEnabled());
    EXPECT_FALSE(audio_->Musics()->Source()->IsPlaying());
    // Has to be reset to None. A theme still held as current would look as if it were running, and
    // a later play of it could be skipped.
    EXPECT_EQ(audio_->Musics()->CurrentMusic(), MusicType::None);
    EXPECT_EQ(Level("MusicVolume"), AudioMixer::kMinDecibels);
    EXPECT_TRUE(output_.unloaded.contains("music_1.wav"));
    audio_->Music().Play(MusicType::Main);
    EXPECT_EQ(output_.started.size(), 1u);

    audio_->Music().SetEnabled(true);
    EXPECT_EQ(Level("MusicVolume"), -6.0f);
    // Switching on brings back only the level; the play made while the music was off is not kept
    // for later.
    EXPECT_FALSE(audio_->Musics()->Source()->IsPlaying());
    // The same event under the theme's other name.
    audio_->Music().Play(MusicType::Dinoage);
    EXPECT_EQ(output_.startedClips.back(), "music_10.wav");
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));

    audio_->Music().Stop();
    audio_->Music().Play(MusicType::Dinoage);
    // The three starts are Main, Dinoage, and Dinoage again. After Stop the same theme counts as
    // new, unlike the repeated Main above.
    EXPECT_EQ(output_.started.size(), 3u);
}

TEST_F(AudioSystemPlaybackTest, MuteAllSilencesBothMixersAndUnmutingFollowsTheSwitches) {
    // Music is off and sound is on from the start, so the two levels must part again after
    // unmuting.
    Start(MakeSettings({}, {Music(MusicType::Main)}), /*music=*/false, /*sound=*/true);
    EXPECT_EQ(Level("MusicVolume"), AudioMixer::kMinDecibels);
    audio_->SetMuteAll(true);
    EXPECT_EQ(Level("SoundsVolume"), AudioMixer::kMinDecibels);
    EXPECT_EQ(Level("MusicVolume"), AudioMixer::kMinDecibels);
    // Taken while muted, so the last check shows that unmuting itself reaches the output and not
    // just the mixer's values.
    const int changes = output_.levelChanges;
    audio_->SetMuteAll(false);
    EXPECT_EQ(Level("SoundsVolume"), 0.0f);
    // Unmuting must not override the player's choice: the music switch is off, so its level stays
    // at the minimum.
    EXPECT_EQ(Level("MusicVolume"), AudioMixer::kMinDecibels);
    EXPECT_GT(output_.levelChanges, changes);
}

TEST_F(AudioSystemPlaybackTest, AFadeOutLowersTheMusicFrameByFrameAndANewThemeEndsIt) {
    Start(MakeSettings({}, {Music(MusicType::Main), Music(MusicType::Desert)}));
    audio_->Music().Play(MusicType::Main);
    int completed = 0;
    audio_->Music().FadeOut(1.0, [&] { ++completed; });
    // 30 frames of 1/60 s are half of the one-second fade, so the volume is near 0.5. The
    // tolerance of 0.05 allows about three frames of drift.
    RunFrames(30, 1.0 / 60);
    const float halfway = audio_->Musics()->Source()->Volume();
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    // 70 frames in all, about 1.17 s, run past the end of the fade; the callback must still have
    // come just once.
    RunFrames(40, 1.0 / 60);
    EXPECT_EQ(audio_->Musics()->Source()->Volume(), 0.0f);
    EXPECT_EQ(completed, 1);
    // A finished fade leaves the theme running silently; it does not stop the source.
    EXPECT_TRUE(audio_->Musics()->Source()->IsPlaying());

    audio_->Music().Play(MusicType::Desert);
    // A new theme starts at full volume and does not inherit the 0 left by the fade.
    EXPECT_EQ(audio_->Musics()->Source()->Volume(), 1.0f);
    audio_->Music().FadeOut(1.0, [&] { ++completed; });
    RunFrames(10, 1.0 / 60);
    EXPECT_LT(audio_->Musics()->Source()->Volume(), 1.0f);
    // Interrupts the second fade after about 0.17 s. The 90 frames that follow would be enough to
    // finish it, so a fade still alive would lower the new theme.
    audio_->Music().Play(MusicType::Main);
    RunFrames(90, 1.0 / 60);
    EXPECT_EQ(audio_->Musics()->Source()->Volume(), 1.0f);
    // An interrupted fade never calls its callback, so the count remains at the one from the first
    // fade.
    EXPECT_EQ(completed, 1);
}

TEST_F(AudioSystemPlaybackTest, TheSystemIsTheInstanceFromItsStartUntilItGoes) {
    // Holds only if earlier tests in the same process cleared the instance, which happens when
    // their system is destroyed.
    EXPECT_EQ(AudioSystem::Instance(), nullptr);
    Start(MakeSettings({}, {}));
    EXPECT_EQ(AudioSystem::Instance(), audio_.get());
    audio_.reset();
    EXPECT_EQ(AudioSystem::Instance(), nullptr);
}

TEST_F(AudioSystemPlaybackTest, SettingsThatCannotSetTheAudioUpFailTheStart) {
    // Builds fresh, valid settings for each case and applies one change, so a failure can come
    // only from that change.
    const auto without = [](auto change) {
        auto settings = MakeSettings({Sound(SoundType::Merge, {0.2})}, {Music(MusicType::Main)});
        change(*settings);
        return settings;
    };
    // In order: a missing pool, a pool of size 0, a missing mixer, a volume parameter with another
    // name, a sound listed twice, a music listed twice, and no settings at all. The printed case
    // number counts from 0, so case 6 is the null one.
    const std::shared_ptr<view::AudioSettings> cases[] = {
        without([](view::AudioSettings& s) { s.soundPoolSettings.erase(s.soundPoolSettings.begin()); }),
        without([](view::AudioSettings& s) { s.soundPoolSettings[1].MaxPoolSize = 0; }),
        without([](view::AudioSettings& s) { s.mixers.pop_back(); }),
        without([](view::AudioSettings& s) { s.mixers[0].MixerGroup.VolumeParameter = "Volume"; }),
        without([](view::AudioSettings& s) { s.soundEvents.push_back(s.soundEvents[0]); }),
        without([](view::AudioSettings& s) { s.musicEvents.push_back(s.musicEvents[0]); }),
        nullptr,
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        FixedLoader loader(cases[i]);
        Switches switches(true, true);
        AudioSystem audio(loader, switches, output_, mixer_);
        EXPECT_THROW(audio.Initialize().GetResult(), AudioSettingsError) << "case " << i;
        // Checked while the failed system is still in scope, so the failed start itself must leave
        // no instance behind, not just the destructor.
        EXPECT_EQ(AudioSystem::Instance(), nullptr);
    }
}

}  // namespace
}  // namespace tobrins::field::view
