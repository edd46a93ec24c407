/*
 * Checks which sounds, music themes and vibrations an AudioVibroEmitter asks for when game events
 * reach it. The fixture owns the event subjects and passes them to the emitter as its sources; a
 * test pushes a value into one of them and then reads what the recording audio and vibrator
 * received. The theme and the HUD state are handed over as callbacks. Audio is reached through the
 * static AudioSystem instance, which the fixture installs before an emitter is built and removes
 * after the emitter is gone. Vibrations also depend on a frame clock that tests step by hand.
 */
#include "ui/sound/AudioVibroEmitter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/MusicType.h"
#include "common/SoundType.h"
#include "config/UniversalRewardType.h"
#include "field/EntityClasses.h"
#include "field/LevelUpInfo.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioController.h"
#include "field/view/IMusicController.h"
#include "field/view/ISoundController.h"
#include "field/view/VibrationController.h"
#include "platform/device/Vibrator.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/time/FrameClock.h"
#include "userdata/IVibrationSettings.h"

namespace tobrins::ui::sound {
namespace {

using tobrins::common::MusicType;
using tobrins::common::SoundType;

// The audio as the emitter reaches it: every sound and theme it is asked for.
class EmitterTestAudio final : public field::view::IAudioController,
                               public field::view::ISoundController,
                               public field::view::IMusicController {
public:
    // One object plays all three roles, so sounds and themes end up in the same recorder.
    ISoundController& Sound() override { return *this; }
    IMusicController& Music() override { return *this; }
    void SetMuteAll(bool) override {}

    bool Enabled() const override { return true; }
    // Writes the same property that EnableStream exposes, so a change made here reaches the
    // stream's subscribers.
    void SetEnabled(bool enabled) override { musicEnabled.SetValue(enabled); }
    void Play(SoundType sound) override { played.push_back(sound); }
    void Stop(SoundType) override {}
    // Records the sound that starts and drops the one that was to stop, so both overloads leave
    // the same trace.
    void StopAndPlay(SoundType, SoundType toPlay) override { restarted.push_back(toPlay); }
    void StopAndPlay(SoundType sound) override { restarted.push_back(sound); }
    // Looped sounds join the plain ones, so the tests cannot tell the two apart.
    void PlayLooped(SoundType sound) override { played.push_back(sound); }
    void ForceStopAll() override {}
    bool HasAudioClip(SoundType) const override { return true; }

    platform::reactive::Observable<bool> EnableStream() const override { return musicEnabled; }
    void Play(MusicType theme) override { themes.push_back(theme); }
    void Stop() override {}
    void Pause() override {}
    void UnPause() override {}
    void FadeOut(double, std::function<void()>) override {}
    // Desert is the one theme without a clip, which lets the music test reach the fallback to the
    // main theme.
    bool HasAudioClip(MusicType theme) const override { return theme != MusicType::Desert; }

    // Kept apart from the restarted sounds so that a test can tell Play from StopAndPlay.
    std::vector<SoundType> played;
    std::vector<SoundType> restarted;
    std::vector<MusicType> themes;
    platform::reactive::ReactiveProperty<bool> musicEnabled{true};
};

// The player's switch is fixed to on, so a missing vibration has to come from the emitter or the
// vibration controller.
class EmitterTestVibrationSwitch final : public userdata::IVibrationSettings {
public:
    bool IsVibrationEnabled() const override { return true; }
    void SetIsVibrationEnabled(bool) override {}
};

class EmitterTestVibrator final : public platform::device::IVibrator {
public:
    void Vibrate(std::int64_t milliseconds) override {
        // Throws before recording, so a failed vibration leaves no duration behind.
        if (fails) {
            throw std::runtime_error("the vibrator is gone");
        }
        durations.push_back(milliseconds);
    }
    std::vector<std::int64_t> durations;
    bool fails = false;
};

class AudioVibroEmitterTest : public ::testing::Test {
protected:
    AudioVibroEmitterTest() {
        field::view::AudioSystem::SetInstance(&audio);
        // Two different durations let a test see from the number alone which kind was asked for:
        // 20 for an ordinary obstacle, 60 for a big one.
        vibration.Initialize(field::view::VibrationConfig::Parse(
            R"({"AndroidVibrationSettings": {"ObstacleMined": 20, "BigObstacleMined": 60}})"));
        clock.Step(1.0);
    }
    ~AudioVibroEmitterTest() override {
        // The emitter goes while the audio instance is still installed and the subjects it listens
        // to still exist.
        emitter.reset();
        field::view::AudioSystem::SetInstance(nullptr);
    }

    // Builds and initialises the emitter on the first call and returns the same one afterwards.
    // Tests that need another theme or no audio at start set that up before the first call, and a
    // test that wants a fresh emitter resets the pointer first.
    AudioVibroEmitter& Emitter() {
        if (emitter == nullptr) {
            // The order matters: the first four subjects have the same type, so swapping a popup
            // subject with a window subject would still compile and send events to the wrong
            // reaction.
            AudioVibroEmitter::Sources sources{popupShown,
                                               popupHiding,
                                               windowOpening,
                                               windowClosing,
                                               backToGame.AsObservable(),
                                               viewAdded,
                                               beforeViewRemoved,
                                               changed,
                                               shaftLevelUp,
                                               portalActivated,
                                               levelLoaded.AsReadOnly(),
                                               [this] { return onlyHud; },
                                               [this] { return theme; }};
            emitter = std::make_unique<AudioVibroEmitter>(std::move(sources), vibration);
            emitter->Initialize();
        }
        return *emitter;
    }

    template <typename T>
    std::shared_ptr<T> Filled() {
        auto entity = std::make_shared<T>();
        // A ratio of 1 is what counts as full; an entity left at its initial ratio is the "not
        // full" case.
        entity->SetFillRatio(1.0f);
        return entity;
    }

    EmitterTestAudio audio;
    EmitterTestVibrationSwitch vibrationSwitch;
    EmitterTestVibrator vibrator;
    platform::time::FrameClock clock;
    // Built from the switch, the vibrator and the clock, which therefore have to be declared above
    // it.
    field::view::VibrationController vibration{vibrationSwitch, vibrator, {}, &clock};
    platform::reactive::Subject<std::string> popupShown;
    platform::reactive::Subject<std::string> popupHiding;
    platform::reactive::Subject<std::string> windowOpening;
    platform::reactive::Subject<std::string> windowClosing;
    platform::reactive::Subject<platform::reactive::Unit> backToGame;
    platform::reactive::Subject<field::view::EntityWorldViewSpawner::ViewPair> viewAdded;
    platform::reactive::Subject<std::shared_ptr<field::Entity>> beforeViewRemoved;
    platform::reactive::Subject<std::shared_ptr<field::Entity>> changed;
    platform::reactive::Subject<field::ShaftLevelUpService::ShaftLevelUp> shaftLevelUp;
    platform::reactive::Subject<std::shared_ptr<field::Portal>> portalActivated;
    platform::reactive::ReactiveProperty<bool> levelLoaded{true};
    // True while nothing covers the field. A test sets it to false to stand for an open window.
    bool onlyHud = true;
    tobrins::common::EventType theme = tobrins::common::EventType::Main;
    std::unique_ptr<AudioVibroEmitter> emitter;
};

TEST_F(AudioVibroEmitterTest, AFilledEntitySoundsAndVibratesByItsKind) {
    Emitter();
    // Full like the other gate, but already activated, so its change must stay silent. Being full
    // is not enough for gates and shafts.
    auto activatedGate = Filled<field::Gate>();
    activatedGate->SetIsActivated(true);
    struct Case {
        const char* name;
        std::shared_ptr<field::Entity> entity;
        std::vector<SoundType> sounds;
        std::vector<std::int64_t> vibrations;
    };
    const Case cases[] = {
        {"a rock", Filled<field::Rock>(), {SoundType::ObstacleFilled}, {20}},
        {"the portal", Filled<field::Portal>(), {SoundType::BigObstacleFilled}, {60}},
        {"a gate not yet activated", Filled<field::Gate>(), {SoundType::BigObstacleFilled}, {60}},
        {"a shaft not yet activated", Filled<field::Shaft>(), {SoundType::BigObstacleFilled}, {60}},
        {"an activated gate", activatedGate, {}, {}},
        {"a rock not full", std::make_shared<field::Rock>(), {}, {}},
        {"a tobrin", std::make_shared<field::Worker>(), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.played.clear();
        vibrator.durations.clear();
        // Two fills within one frame vibrate once, so each case needs a frame of its own. Without
        // this step the portal's 60 would be lost behind the rock's 20.
        clock.Step(1.0);

        changed.OnNext(c.entity);

        EXPECT_EQ(audio.played, c.sounds);
        EXPECT_EQ(vibrator.durations, c.vibrations);
    }
}

TEST_F(AudioVibroEmitterTest, TwoRocksInOneFrameSoundTwiceAndVibrateOnceAndAWindowSilencesBoth) {
    theme = tobrins::common::EventType::Candy;
    Emitter();
    changed.OnNext(Filled<field::Rock>());
    changed.OnNext(Filled<field::Rock>());
    // The candy theme swaps the rock's sound for its own variant, and neither of the two sounds is
    // dropped although they share a frame.
    EXPECT_EQ(audio.played,
              (std::vector<SoundType>{SoundType::ObstacleFilledCandy, SoundType::ObstacleFilledCandy}));
    EXPECT_EQ(vibrator.durations.size(), 1u);

    audio.played.clear();
    onlyHud = false;
    // On a new frame the once-per-frame limit no longer applies, so the missing vibration can only
    // be due to the window. The durations were not cleared, hence a count still at 1.
    clock.Step(1.0);
    changed.OnNext(Filled<field::Rock>());
    EXPECT_TRUE(audio.played.empty());
    EXPECT_EQ(vibrator.durations.size(), 1u);
}

TEST_F(AudioVibroEmitterTest, AFailingReactionNeverReachesTheStreamThatDeliveredIt) {
    Emitter();
    vibrator.fails = true;
    // The vibrator throws while the event is being delivered. The exception has to be stopped
    // before it gets back to the subject, and the rock's sound must still be heard.
    EXPECT_NO_THROW(changed.OnNext(Filled<field::Rock>()));
    EXPECT_EQ(audio.played, std::vector<SoundType>{SoundType::ObstacleFilled});
}

TEST_F(AudioVibroEmitterTest, ARemovedEntitySoundsByWhatItWas) {
    Emitter();
    auto coinBarrel = std::make_shared<field::MysteryBarrel>();
    // A mystery barrel sounds by its reward: coins give the resource sound, a worker the same
    // sound as a plain barrel.
    coinBarrel->SetRewardType(config::UniversalRewardType::Coin);
    auto tobrinBarrel = std::make_shared<field::MysteryBarrel>();
    tobrinBarrel->SetRewardType(config::UniversalRewardType::Worker);
    auto merged = std::make_shared<field::Worker>();
    merged->SetIsDeletedAfterMerge(true);
    auto mergedDynamite = std::make_shared<field::Dynamite>();
    // The merge flag takes precedence over the kind: this dynamite gives the merge sound, while
    // one without the flag explodes.
    mergedDynamite->SetIsDeletedAfterMerge(true);
    struct Case {
        const char* name;
        std::shared_ptr<field::Entity> entity;
        std::vector<SoundType> sounds;
    };
    const Case cases[] = {
        {"a barrel", std::make_shared<field::Barrel>(), {SoundType::BarrelWithEntityOpen}},
        {"a mystery barrel with a tobrin", tobrinBarrel, {SoundType::BarrelWithEntityOpen}},
        {"a mystery barrel with coins", coinBarrel, {SoundType::BarrelWithResourceOpen}},
        {"a merged tobrin", merged, {SoundType::Merge}},
        {"a merged dynamite", mergedDynamite, {SoundType::Merge}},
        {"a used dynamite", std::make_shared<field::Dynamite>(), {SoundType::DynamiteExplode}},
        {"a collected coin", std::make_shared<field::Coin>(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.played.clear();
        beforeViewRemoved.OnNext(c.entity);
        EXPECT_EQ(audio.played, c.sounds);
    }
    audio.played.clear();
    // The barrel and the merged worker both sounded in the cases above, so the silence that
    // follows comes from the level flag alone.
    levelLoaded.SetValue(false);
    beforeViewRemoved.OnNext(std::make_shared<field::Barrel>());
    beforeViewRemoved.OnNext(merged);
    EXPECT_TRUE(audio.played.empty()) << "no sound while the level is unloaded";
}

TEST_F(AudioVibroEmitterTest, PopupsAndWindowsPlayTheLongTapExceptTheListedOnes) {
    Emitter();
    // The long tap is played through StopAndPlay, so it is counted in the restarted list.
    const auto longTaps = [this] { return audio.restarted.size(); };
    struct Case {
        const char* name;
        std::function<void()> happen;
        bool sounds;
    };
    // Popups sound both ways unless listed: the chest-buy popup is silent on opening, the
    // promotion on closing. Windows differ: the shop sounds on opening but not on closing, while
    // the mini-game and the wheel do sound on closing.
    const Case cases[] = {
        {"a basic popup opens", [this] { popupShown.OnNext("BasicPopupProvider"); }, true},
        {"the chest-buy popup opens", [this] { popupShown.OnNext("BuyChestPopupProvider"); }, false},
        {"the chest-buy popup closes", [this] { popupHiding.OnNext("BuyChestPopupProvider"); }, true},
        {"a promotion opens", [this] { popupShown.OnNext("PromotionPopupProvider"); }, true},
        {"a promotion closes", [this] { popupHiding.OnNext("PromotionPopupProvider"); }, false},
        {"a closable window opens", [this] { windowOpening.OnNext("ShopWindowProvider"); }, true},
        {"the mini-game window closes", [this] { windowClosing.OnNext("MiniGameWindowProvider"); }, true},
        {"the wheel window closes", [this] { windowClosing.OnNext("WheelWindowProvider"); }, true},
        {"the shop window closes", [this] { windowClosing.OnNext("ShopWindowProvider"); }, false},
        {"the back-to-game button", [this] { backToGame.OnNext(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is not cleared between cases, so each case is judged by how much it grew: by
        // one or not at all.
        const auto before = longTaps();
        c.happen();
        EXPECT_EQ(longTaps() - before, c.sounds ? 1u : 0u);
        if (c.sounds) {
            EXPECT_EQ(audio.restarted.back(), SoundType::LongTap);
        }
    }
}

TEST_F(AudioVibroEmitterTest, ShaftLevelUpsAndThePortalHaveTheirSounds) {
    Emitter();
    auto shaft = std::make_shared<field::Shaft>();
    shaft->SetLevel(10);
    field::LevelUpInfo bonus;
    // The shaft stands at level 10. A bonus level of 10 means it has just been reached and gives
    // ShaftLevelUp; with 25 still ahead the plain ShaftUp is played.
    bonus.NextBonusLevel = 10;
    field::LevelUpInfo plain;
    plain.NextBonusLevel = 25;

    shaftLevelUp.OnNext({shaft, bonus});
    shaftLevelUp.OnNext({shaft, plain});
    portalActivated.OnNext(std::make_shared<field::Portal>());

    EXPECT_EQ(audio.played, (std::vector<SoundType>{SoundType::ShaftLevelUp, SoundType::ShaftUp}));
    // The portal's sound goes through StopAndPlay, so it appears here and not among the played
    // ones.
    EXPECT_EQ(audio.restarted, std::vector<SoundType>{SoundType::PortalOpenedCutscene});
}

TEST_F(AudioVibroEmitterTest, TheMusicIsTheThemesOwnWhenItHasOneAndRestartsWithTheSwitch) {
    struct Case {
        tobrins::common::EventType theme;
        MusicType music;
    };
    // A theme whose clip is missing falls back to Main, as Desert does. Dinoage has no music type
    // of its own name here and is expected to use Submarine.
    const Case cases[] = {
        {tobrins::common::EventType::Main, MusicType::Main},
        {tobrins::common::EventType::Candy, MusicType::Candy},
        {tobrins::common::EventType::Desert, MusicType::Main},  // no clip of its own
        {tobrins::common::EventType::Dinoage, MusicType::Submarine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.theme));
        // While the old emitter lives, Emitter() would hand it back and the switch would reach it
        // too. Dropping it first makes every case start from a new subscription.
        emitter.reset();
        audio.themes.clear();
        theme = c.theme;

        Emitter();  // the switch is on: the theme starts at once
        audio.musicEnabled.SetValue(false);
        audio.musicEnabled.SetValue(true);
        Emitter().PlayMainTheme();

        // Three starts: one on initialisation, one when the switch comes back on, one from the
        // direct call. Switching off adds none.
        EXPECT_EQ(audio.themes, (std::vector<MusicType>{c.music, c.music, c.music}));
    }
}

TEST_F(AudioVibroEmitterTest, WithoutAudioNothingSoundsButTheFieldStillVibrates) {
    // Removed before the emitter is built, so it runs without audio from its very first step,
    // including the music start.
    field::view::AudioSystem::SetInstance(nullptr);
    Emitter();
    changed.OnNext(Filled<field::Portal>());
    popupShown.OnNext("BasicPopupProvider");
    EXPECT_TRUE(audio.played.empty());
    EXPECT_TRUE(audio.restarted.empty());
    EXPECT_EQ(vibrator.durations, std::vector<std::int64_t>{60});
}

}  // namespace
}  // namespace tobrins::ui::sound
