#include "vudovorav/VudovoravService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Constants.h"
#include "common/CurrentEvent.h"
#include "common/MusicType.h"
#include "common/SoundType.h"
#include "config/AbTestGroup.h"
#include "config/VudovoravConfig.h"
#include "field/RecordingAudio.h"
#include "field/view/AudioSystem.h"
#include "platform/engine/Scene.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/Waits.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/UiFrameworkFixture.h"
#include "userdata/AbTestData.h"
#include "userdata/PersistentData.h"
#include "vudovorav/IVudovoravLevel.h"
#include "vudovorav/IVudovoravScreens.h"
#include "vudovorav/ScriptedLevel.h"
#include "vudovorav/VudovoravProgressBar.h"

namespace tobrins::vudovorav {
namespace {

using Kind = config::VudovoravCollectorResourceType;
using platform::task::Task;
using testsupport::ForwardingLevel;
using testsupport::ScriptedLevel;

// The game's screens as plain records; the countdown and the end popup wait for the test.
class ScriptedScreens final : public IVudovoravScreens {
public:
    void HideAllWindows() override { ++hides; }
    void ShowAllWindows() override { ++shows; }
    // This is a coroutine, so the exception ends up in the returned task and the service meets it
    // when awaiting, as with a window that really fails to open.
    Task<> OpenWindow() override {
        if (windowFails) {
            throw std::runtime_error("no window template");
        }
        windowOpen = true;
        co_return;
    }
    // A state sent while no window is open is dropped, so the counts in states show what an open
    // window would have received.
    void SetState(const VudovoravGameData& state) override {
        if (windowOpen) {
            states.push_back(state);
        }
    }
    VudovoravJoystickReading Joystick() const override { return joystick; }
    void HideJoystick() override { joystickHidden = true; }
    // Bars offered before the opening or after the closing are ignored; a test that finds them
    // here knows that the window was open when they came.
    void ShowProgressBars(const std::vector<VudovoravProgressBar*>& shown,
                          platform::world::Camera*) override {
        if (windowOpen) {
            bars = shown;
        }
    }
    void CloseWindow() override { windowOpen = false; }
    Task<> Countdown() override {
        ++countdowns;
        co_await countdown.Task();
    }
    Task<> ShowEndPopup(std::int32_t points) override {
        // The points are noted before the possible failure, so they can be read even when the
        // popup cannot open.
        endPoints = points;
        if (endPopupFails) {
            throw std::runtime_error("the end popup has no template");
        }
        co_await takeRewards.Task();
    }

    std::vector<VudovoravGameData> states;
    // Empty until bars are shown for the first time, which keeps "not called" apart from "called
    // with an empty list".
    std::optional<std::vector<VudovoravProgressBar*>> bars;
    VudovoravJoystickReading joystick;
    // The run stays in the countdown until the test sets a result here; takeRewards holds the end
    // popup in the same way.
    platform::task::TaskCompletionSource<> countdown;
    platform::task::TaskCompletionSource<> takeRewards;
    std::optional<std::int32_t> endPoints;
    int hides = 0;
    int shows = 0;
    int countdowns = 0;
    bool windowOpen = false;
    bool joystickHidden = false;
    bool windowFails = false;
    bool endPopupFails = false;
};

class VudovoravServiceTest : public ui::testsupport::UiFrameworkTest {
public:
    static constexpr int kFramesPerSecond = 60;

    VudovoravServiceTest() {
        field::view::AudioSystem::SetInstance(&audio_);
        // Each scene gets an object of its own, and the drive's scene also counts its loads, which
        // shows whether a refused start touched it.
        scenes_->RegisterScene("1.Game",
                               [](platform::engine::Scene& scene) { scene.CreateGameObject("Mine"); });
        scenes_->RegisterScene(std::string(common::Constants::SceneId::VudovoravName),
                               [this](platform::engine::Scene& scene) {
                                   ++sceneLoads_;
                                   scene.CreateGameObject("Track");
                               });
        scenes_->LoadScene("1.Game");
        RunFrames(1);
        // Short, distinct values: a two-second timer keeps runs brief, and the different boost
        // lengths show if one boost were given the time of another.
        config_.Global.TimerBaseValue = 2.0f;
        config_.Global.TimerBoostSeconds = 1.0f;
        config_.Global.SpeedBoostSeconds = 3.0f;
        config_.Global.MagnetBoostSeconds = 4.0f;
        config::VudovoravObjectConfig start;
        start.Empty = config::VudovoravEmptyConfig{};
        start.Empty->Size = 2;
        config::VudovoravObjectConfig collector;
        collector.Collector = config::VudovoravCollectorConfig{};
        collector.Collector->Coins = 5;
        // Mines 3 and 7 have levels and the numbers between them do not, which the availability
        // test uses.
        config_.Levels[3] = {start, collector};
        config_.Levels[7] = {start};
        // Books get no entry on purpose: a run collects one to reach the path for a resource
        // without points.
        config_.Points[Kind::Rubies] = 4;
        config_.Points[Kind::MegaCoins] = 2;
        // The saved level is one less than the mine played, so 2 leads to the level stored under
        // 3.
        persistent_.ReadWrite().Level = 2;
        abTests_.ReadWrite().Tests["vudovorav"] = config::AbTestGroup::B;
    }
    ~VudovoravServiceTest() override {
        // The service goes before the levels, because a level it still holds forwards to one of
        // them, and both go while the audio instance is set.
        service_.reset();
        levels_.clear();
        field::view::AudioSystem::SetInstance(nullptr);
        // The current event is global state that the availability test changes, so it is put back
        // for the tests that follow.
        common::CurrentEvent::SetId(std::string(common::CurrentEvent::MainEventId));
    }

    VudovoravService::Services Services() {
        return VudovoravService::Services{[this]() -> const config::VudovoravConfig& { return config_; },
                                          abTests_,
                                          persistent_,
                                          *scenes_,
                                          screens_,
                                          [this] { ++platformsDestroyed_; },
                                          [this]() -> std::unique_ptr<IVudovoravLevel> {
                                              // The fixture keeps the scripted level and gives the
                                              // service just a forwarder to it. The service may
                                              // destroy its level at the end of a run, and the
                                              // test can still read the recorded calls.
                                              levels_.push_back(std::make_unique<ScriptedLevel>());
                                              level_ = levels_.back().get();
                                              // The level does not exist until the service asks
                                              // for it, so a wish for a failing build is kept in
                                              // the fixture and passed on here.
                                              level_->failsToBuild = levelFailsToBuild_;
                                              level_->bars = {&Bar()};
                                              return std::make_unique<ForwardingLevel>(*level_);
                                          }};
    }

    // Created on first use and then kept, with one subscription to each stream, so several runs in
    // a test go through the same service and add to the same lists.
    VudovoravService& Service() {
        if (service_ == nullptr) {
            service_ = std::make_unique<VudovoravService>(Services());
            service_->StartStream().Subscribe([this](const auto& start) { starts_.push_back(start); });
            service_->MilestoneStream().Subscribe(
                [this](const auto& milestone) { milestones_.push_back(milestone); });
            service_->EndStream().Subscribe([this](const auto& end) { ends_.push_back(end); });
        }
        return *service_;
    }

    // The level's one bar.
    VudovoravProgressBar& Bar() {
        if (bar_ == nullptr) {
            // The bar lives in the persistent scene, so it survives the loading and unloading of
            // the drive's scene.
            bar_ = &scenes_->PersistentScene().CreateGameObject("Bar").AddComponent<VudovoravProgressBar>();
        }
        return *bar_;
    }

    bool VudovoravSceneLoaded() const {
        return scenes_->GetScene(common::Constants::SceneId::VudovoravName) != nullptr;
    }

    // Starts a game and lets its scene load and its level build.
    Task<> Start() {
        Task<> game = Service().StartGame(3, [this] { ++loadingCompletes_; });
        RunFrames(2);
        return game;
    }
    // Ends the countdown (after its half-second pause) and drives for that many frames.
    void Drive(int frames) {
        // Half a second is 30 frames; the extra one makes sure that the pause is over before the
        // countdown is released.
        RunFrames(kFramesPerSecond / 2 + 1);
        screens_.countdown.TrySetResult();
        RunFrames(frames);
    }
    // Once the game is over, its scene unloads and the windows come back.
    void ExpectCleanedUp(const Task<>& game) {
        RunFrames(3);
        EXPECT_TRUE(game.IsCompleted());
        EXPECT_FALSE(VudovoravSceneLoaded());
        ASSERT_NE(scenes_->ActiveScene(), nullptr);
        EXPECT_EQ(scenes_->ActiveScene()->Name(), "1.Game");
        // Exactly one return of the windows per run, which is why a test with several runs
        // replaces the scripted screens between them.
        EXPECT_EQ(screens_.shows, 1);
        EXPECT_FALSE(screens_.windowOpen);
        ASSERT_FALSE(audio_.musics.empty());
        EXPECT_EQ(audio_.musics.back(), common::MusicType::Main);
        EXPECT_FALSE(Service().IsRunning());
    }

    field::view::RecordingAudio audio_;
    config::VudovoravConfig config_;
    ui::testsupport::MemoryRecordProxy<userdata::PersistentData> persistent_;
    ui::testsupport::MemoryRecordProxy<userdata::AbTestData> abTests_;
    ScriptedScreens screens_;
    std::vector<std::unique_ptr<ScriptedLevel>> levels_;
    // Points to the newest entry of levels_, or is null while no level has been asked for.
    ScriptedLevel* level_ = nullptr;
    bool levelFailsToBuild_ = false;
    int platformsDestroyed_ = 0;
    int sceneLoads_ = 0;
    int loadingCompletes_ = 0;
    std::vector<analytics::VudovoravAnalytics::Start> starts_;
    std::vector<analytics::VudovoravAnalytics::Milestone> milestones_;
    std::vector<analytics::VudovoravAnalytics::End> ends_;
    std::unique_ptr<VudovoravService> service_;
    VudovoravProgressBar* bar_ = nullptr;
};

TEST_F(VudovoravServiceTest, TheGameIsOfferedInTheMainModeOutsideGroupAForAMineWithALevel) {
    struct Case {
        const char* name;
        // An empty value stands for a player whose saved tests do not mention this one, which must
        // count as not offered.
        std::optional<config::AbTestGroup> group;
        std::int32_t savedLevel;
        bool mainMode;
        bool available;
    };
    const Case cases[] = {
        {"group B, mine 3 has a level", config::AbTestGroup::B, 2, true, true},
        {"group C, mine 7 has a level", config::AbTestGroup::C, 6, true, true},
        {"group A", config::AbTestGroup::A, 2, true, false},
        {"the test not saved at all", std::nullopt, 2, true, false},
        {"mine 4 has no level", config::AbTestGroup::B, 3, true, false},
        {"in a live event", config::AbTestGroup::B, 2, false, false},
    };
    for (const Case& test : cases) {
        abTests_.ReadWrite().Tests.clear();
        if (test.group) {
            abTests_.ReadWrite().Tests["vudovorav"] = *test.group;
        }
        persistent_.ReadWrite().Level = test.savedLevel;
        common::CurrentEvent::SetId(test.mainMode ? std::string(common::CurrentEvent::MainEventId)
                                                  : "Event1");
        // The same service answers for all the cases, so the answer has to come from the current
        // records and not from values read at construction.
        EXPECT_EQ(Service().IsAvailable(), test.available) << test.name;
        // The level number does not depend on the offer: it is the saved one plus 1 even where no
        // such level exists.
        EXPECT_EQ(Service().Level(), test.savedLevel + 1) << test.name;
    }
}

TEST_F(VudovoravServiceTest, WithoutALevelToBuildTheGameIsNotOffered) {
    VudovoravService::Services services = Services();
    // A service without a level factory must decline, although the saved data and the config would
    // allow the game.
    services.CreateLevel = nullptr;
    VudovoravService service(std::move(services));
    EXPECT_FALSE(service.IsAvailable());
}

TEST_F(VudovoravServiceTest, AScriptedRunPlaysTheTimedDriveAndEndsAfterTheEndPopup) {
    Task<> game = Start();
    ASSERT_NE(level_, nullptr);
    EXPECT_TRUE(VudovoravSceneLoaded());
    EXPECT_EQ(scenes_->ActiveScene()->Name(), common::Constants::SceneId::VudovoravName);
    EXPECT_EQ(sceneLoads_, 1);
    EXPECT_EQ(screens_.hides, 2);
    EXPECT_EQ(platformsDestroyed_, 1);
    EXPECT_EQ(level_->builds, 1);
    EXPECT_EQ(level_->parts, (std::vector<std::int32_t>{2, 1}));
    // The built level's bars go to the open window.
    EXPECT_EQ(screens_.bars, (std::vector<VudovoravProgressBar*>{&Bar()}));
    EXPECT_EQ(loadingCompletes_, 1);
    ASSERT_EQ(starts_.size(), 1u);
    EXPECT_EQ(starts_[0].Level, 3);
    EXPECT_EQ(audio_.musics, (std::vector<common::MusicType>{common::MusicType::Vudovorav}));

    // The pause and the countdown: the timer stands and the joystick is not read.
    screens_.joystick = {{100.0f, 100.0f}, {100.0f, 200.0f}, 1.0f};
    // One second gets past the half-second pause and into the countdown, yet the timer still has
    // its full 2 seconds.
    RunFrames(kFramesPerSecond);
    EXPECT_EQ(screens_.countdowns, 1);
    EXPECT_TRUE(level_->controls.empty());
    EXPECT_DOUBLE_EQ(Service().GameData().Timer.count(), 2.0);

    screens_.countdown.TrySetResult();
    // Checked without running a frame: releasing the countdown resumes the run at once and starts
    // the drive.
    EXPECT_EQ(level_->drives, 1);
    RunFrames(kFramesPerSecond / 2);
    ASSERT_FALSE(level_->controls.empty());
    EXPECT_FLOAT_EQ(level_->controls.back().first, 0.0f);
    EXPECT_FLOAT_EQ(level_->controls.back().second, 1.0f);
    // 30 frames of driving take 0.5 from the 2 seconds.
    EXPECT_NEAR(Service().GameData().Timer.count(), 1.5, 1e-6);

    // Coins change nothing; resources score; boosters add time and boost time.
    const std::size_t statesBefore = screens_.states.size();
    level_->collected.OnNext(Kind::Coins);
    EXPECT_EQ(screens_.states.size(), statesBefore);
    level_->collected.OnNext(Kind::Rubies);
    level_->collected.OnNext(Kind::MegaCoins);
    level_->collected.OnNext(Kind::Books);
    // Rubies give 4 and mega coins 2; the books have no points in the config, so they leave a log
    // line and add nothing.
    EXPECT_EQ(Service().GameData().Points, 6);
    EXPECT_TRUE(log_.Contains("not found in the dictionary"));
    level_->collected.OnNext(Kind::TimeBoost);
    level_->collected.OnNext(Kind::TimeBoost);
    level_->collected.OnNext(Kind::SpeedBoost);
    level_->collected.OnNext(Kind::MagnetBoost);
    // Two time boosts of 1 second each lift the timer from 1.5 to 3.5.
    EXPECT_NEAR(Service().GameData().Timer.count(), 3.5, 1e-6);
    EXPECT_DOUBLE_EQ(level_->speedBoost, 3.0);
    EXPECT_DOUBLE_EQ(level_->magnetBoost, 4.0);
    EXPECT_EQ(audio_.played, std::vector<common::SoundType>(4, common::SoundType::VudovoravBoostCollect));
    // Seven of the eight events sent a state: two scoring resources, the books and four boosts.
    // The coins sent none.
    EXPECT_EQ(screens_.states.size(), statesBefore + 7);
    EXPECT_EQ(screens_.states.back().Points, 6);

    level_->filled.OnNext(1);
    ASSERT_EQ(milestones_.size(), 1u);
    EXPECT_EQ(milestones_[0].Level, 3);
    EXPECT_EQ(milestones_[0].Index, 1);
    // The milestone time counts the driving alone, without pause or countdown: 30 frames are 500
    // ms, and the tolerance allows about one frame. It starts again from zero afterwards.
    EXPECT_NEAR(static_cast<double>(milestones_[0].Time.count()), 500.0, 20.0);
    EXPECT_DOUBLE_EQ(Service().GameData().MilestoneTime.count(), 0.0);
    EXPECT_EQ(audio_.played.back(), common::SoundType::VudovoravVaultUnlocked);

    // 3.5 seconds left: the timer runs out within 3.5 s of frames.
    RunFrames(kFramesPerSecond * 7 / 2 + 2);
    ASSERT_EQ(ends_.size(), 1u);
    EXPECT_EQ(ends_[0].Level, 3);
    EXPECT_EQ(ends_[0].Points, 6);
    // The 2 seconds of the config and 2 from the boosts were driven in full, which makes 4000 ms.
    EXPECT_NEAR(static_cast<double>(ends_[0].Time.count()), 4000.0, 40.0);
    EXPECT_DOUBLE_EQ(Service().GameData().Timer.count(), 0.0);
    EXPECT_EQ(screens_.endPoints, std::optional<std::int32_t>(6));
    EXPECT_TRUE(screens_.joystickHidden);
    EXPECT_FALSE(screens_.windowOpen);
    EXPECT_GE(level_->speedStops, 1);
    // The last control sent is zero, so the car is not left with the joystick's final pull.
    EXPECT_EQ(level_->controls.back(), (std::pair<float, float>{0.0f, 0.0f}));
    // Nothing counts once the timer is out, and the game waits for the player.
    level_->collected.OnNext(Kind::Rubies);
    EXPECT_EQ(Service().GameData().Points, 6);
    RunFrames(10);
    EXPECT_FALSE(game.IsCompleted());
    EXPECT_TRUE(VudovoravSceneLoaded());

    screens_.takeRewards.TrySetResult();
    ExpectCleanedUp(game);
    EXPECT_NO_THROW(game.GetResult());
    EXPECT_TRUE(Service().GameData().IsMiniGameComplete);
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Exception), 0u);
}

// However the run fails, it ends with a log line, its scene gone, the music and the windows back.
TEST_F(VudovoravServiceTest, ARunThatFailsStillUnloadsItsSceneAndBringsTheGameBack) {
    struct Case {
        const char* name;
        // Runs before the start, for failures that must already be set up when the scene, window
        // or level is made.
        std::function<void(VudovoravServiceTest&)> arrange;
        // During the drive.
        std::function<void(VudovoravServiceTest&)> act;
        // The two cases that break before the drive hand their exception to the caller through the
        // task; the others are logged and the game then ends normally.
        bool passesTheFailureOn;
        const char* logged;
    };
    const Case cases[] = {
        {"the level fails to build",
         [](VudovoravServiceTest& test) { test.levelFailsToBuild_ = true; },
         {},
         true,
         "no upgrade station"},
        {"the window cannot open",
         [](VudovoravServiceTest& test) { test.screens_.windowFails = true; },
         {},
         true,
         "no window template"},
        {"the end popup cannot open",
         [](VudovoravServiceTest& test) { test.screens_.endPopupFails = true; },
         {},
         false,
         "the end popup has no template"},
        {"a frame fails",
         {},
         [](VudovoravServiceTest& test) { test.level_->axesFail = true; },
         false,
         "the body is gone"},
        {"a physics callback fails",
         {},
         [](VudovoravServiceTest& test) {
             // The flag alone does nothing; the collected boost right after it makes the service
             // call the level, which then throws inside the stream's callback.
             test.level_->speedBoostFails = true;
             test.level_->collected.OnNext(Kind::SpeedBoost);
         },
         false,
         "no speed boost"},
        {"the level reports a fault",
         {},
         [](VudovoravServiceTest& test) { test.level_->faults.OnNext("a contact callback threw"); },
         false,
         "a contact callback threw"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Assigned in place because the service refers to this very object. The new value resets
        // the counters and provides unresolved waits for the next run.
        screens_ = ScriptedScreens{};
        levelFailsToBuild_ = false;
        audio_.musics.clear();
        log_.Clear();
        // A run that fails before asking for a level leaves this null, so the disposal check below
        // does not look at the level of an earlier case.
        level_ = nullptr;
        if (test.arrange) {
            test.arrange(*this);
        }
        Task<> game = Start();
        // A failure during the start has already completed the game, and there is no countdown or
        // drive to go through.
        if (!game.IsCompleted()) {
            RunFrames(kFramesPerSecond / 2 + 1);
            screens_.countdown.TrySetResult();
            RunFrames(2);
            if (test.act) {
                test.act(*this);
            }
            // Past the timer's end, when nothing failed before.
            RunFrames(kFramesPerSecond * 3);
        }
        // The rewards are not taken anywhere in this loop, so a failed run also has to end without
        // waiting for the player.
        ExpectCleanedUp(game);
        if (level_ != nullptr) {
            EXPECT_GE(level_->disposals, 1);
        }
        if (test.passesTheFailureOn) {
            EXPECT_THROW(game.GetResult(), std::runtime_error);
        } else {
            EXPECT_NO_THROW(game.GetResult());
        }
        EXPECT_TRUE(log_.Contains(test.logged, platform::log::LogLevel::Error));
    }
    // The service plays again after any of them.
    screens_ = ScriptedScreens{};
    Task<> again = Start();
    // Three seconds are more than the two on the timer, so the drive is over and the end popup is
    // waiting when the rewards are taken.
    Drive(kFramesPerSecond * 3);
    screens_.takeRewards.TrySetResult();
    ExpectCleanedUp(again);
}

TEST_F(VudovoravServiceTest, ASecondStartWhileAGameRunsIsRefused) {
    Task<> game = Start();
    // The refusal comes back as a completed task with a logic_error, not as a throw from the call,
    // and the running game goes on to its normal end below.
    Task<> second = Service().StartGame(3, {});
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_THROW(second.GetResult(), std::logic_error);
    EXPECT_EQ(sceneLoads_, 1);
    Drive(kFramesPerSecond * 3);
    screens_.takeRewards.TrySetResult();
    ExpectCleanedUp(game);
}

TEST_F(VudovoravServiceTest, AFrameThatTakesTheTimerBelowZeroEndsTheGameInThatFrame) {
    Task<> game = Start();
    RunFrames(kFramesPerSecond / 2 + 1);
    screens_.countdown.TrySetResult();
    int frames = 0;
    double lastTimer = Service().GameData().Timer.count();
    // The frame limit turns a timer that does not run out into a failed assertion instead of an
    // endless loop. After the loop lastTimer holds the time left just before the final frame.
    while (ends_.empty() && frames < kFramesPerSecond * 3) {
        lastTimer = Service().GameData().Timer.count();
        RunFrames(1);
        ++frames;
    }
    ASSERT_EQ(ends_.size(), 1u);
    // The last frame found time left and took it to zero or below: zero is shown, and the whole
    // frame counts as driven.
    EXPECT_GT(lastTimer, 0.0);
    EXPECT_DOUBLE_EQ(Service().GameData().Timer.count(), 0.0);
    // The time driven before the last frame is 2.0 - lastTimer, and that frame adds its full 1/60
    // s. With 0.01 s left the total would be 1.99 + 0.0167, a little over 2 seconds.
    EXPECT_NEAR(Service().GameData().TotalGameTime.count(), 2.0 - lastTimer + 1.0 / kFramesPerSecond, 1e-9);
    // The total may exceed the timer but not fall short of it; the small allowance absorbs the
    // rounding of many added frames.
    EXPECT_GE(Service().GameData().TotalGameTime.count(), 2.0 - 1e-9);
    screens_.takeRewards.TrySetResult();
    ExpectCleanedUp(game);
}

}  // namespace
}  // namespace tobrins::vudovorav
