/*
 * Runs one game from loading its scene to restoring the screens, and turns what happens in the
 * level into score, time and events. StartGame wraps StartGameInternal, which opens the window,
 * builds the level, subscribes to it, counts down and hands over to Drive; Drive calls OnUpdate
 * each frame until the time is up or a fault is set. Level events and frames share data_, which is
 * pushed to the screens after changes. Handlers do not throw into the level but record a fault
 * through Fail, and the run then ends early. EndRun and UnloadScene clean up after both a normal
 * end and a failure.
 */
#include "vudovorav/VudovoravService.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "common/Constants.h"
#include "common/CurrentEvent.h"
#include "common/DictionaryExtensions.h"
#include "common/MusicType.h"
#include "common/SoundType.h"
#include "config/AbTestGroup.h"
#include "config/VudovoravCollectorResourceTypeExtensions.h"
#include "config/VudovoravConfig.h"
#include "config/VudovoravConfigExtensions.h"
#include "field/view/AudioSystem.h"
#include "field/view/IMusicController.h"
#include "field/view/ISoundController.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "userdata/AbTestData.h"
#include "userdata/PersistentData.h"
#include "vudovorav/IVudovoravLevel.h"
#include "vudovorav/IVudovoravScreens.h"
#include "vudovorav/VudovoravRules.h"

namespace tobrins::vudovorav {

namespace {

using platform::task::Task;
using Kind = config::VudovoravCollectorResourceType;

const platform::log::FeatureLog& ServiceLog() {
    static const platform::log::FeatureLog log("Vudovorav");
    return log;
}

std::string SceneName() {
    return std::string(common::Constants::SceneId::VudovoravName);
}

std::chrono::milliseconds Millis(VudovoravGameData::Seconds time) {
    // The cast cuts off the fraction: 1.9999 s becomes 1999 ms.
    return std::chrono::duration_cast<std::chrono::milliseconds>(time);
}

void PlayMusic(common::MusicType music) {
    if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
        audio->Music().Play(music);
    }
}

void RestartSound(common::SoundType sound) {
    if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
        audio->Sound().StopAndPlay(sound);
    }
}

// Throws the stored exception again to learn its type, so the pointer must not be null; both
// callers test it first.
std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown failure";
    }
}

}  // namespace

VudovoravService::VudovoravService(Services services) : services_(std::move(services)) {}

VudovoravService::~VudovoravService() {
    // Cancelled first, so that waits holding the token end before the subscriptions and the level
    // they rely on go away.
    cancellation_.Cancel();
    disposable_.Dispose();
    if (level_ != nullptr) {
        level_->Dispose();
    }
}

std::int32_t VudovoravService::Level() const {
    // The stored level counts the ones done, so the one to play is the next.
    return services_.Persistent.ReadOnly().Level() + 1;
}

bool VudovoravService::IsAvailable() const {
    // The two functions are tested for being set before Config is called further down.
    if (!common::CurrentEvent::IsMainMode() || !services_.CreateLevel || !services_.Config) {
        return false;
    }
    const auto& tests = services_.AbTests.ReadOnly().Tests();
    const auto found = tests.find(AbTestName);
    // A player without an entry for the test is treated as group A, which does not get the game.
    const config::AbTestGroup group = found != tests.end() ? found->second : config::AbTestGroup::A;
    if (group == config::AbTestGroup::A) {
        return false;
    }
    return services_.Config().Levels.contains(Level());
}

Task<> VudovoravService::StartGame(std::int32_t level, std::function<void()> miniGameLoadingComplete) {
    if (running_) {
        // Thrown before anything has changed, so the game already running is not disturbed.
        throw std::logic_error("A vudovorav game is running already");
    }
    running_ = true;
    fault_.reset();
    services_.Screens.HideAllWindows();
    platform::engine::SceneManager& scenes = services_.Scenes;
    const platform::engine::Scene* before = scenes.ActiveScene();
    const std::string previous = before != nullptr ? before->Name() : std::string();
    // The failure is stored because co_await is not allowed inside a catch block and the clean-up
    // below has to wait for the scene.
    std::exception_ptr failure;
    bool loaded = false;
    try {
        Task<> load = scenes.LoadSceneAsync(SceneName(), platform::engine::LoadSceneMode::Additive);
        co_await std::move(load);
        loaded = true;
        scenes.SetActiveScene(SceneName());
        Task<> run = StartGameInternal(level, std::move(miniGameLoadingComplete));
        co_await std::move(run);
    } catch (...) {
        failure = std::current_exception();
    }
    EndRun();
    // If loading itself failed there is nothing to unload, and the previous scene is not set
    // active again.
    if (loaded) {
        Task<> unloaded = UnloadScene();
        co_await std::move(unloaded);
        if (!previous.empty()) {
            scenes.SetActiveScene(previous);
        }
    }
    services_.Screens.ShowAllWindows();
    // Cleared before the failure is passed on, so a caller that handles it can start another game.
    running_ = false;
    if (failure) {
        ServiceLog().Error("The game stopped: {}", Describe(failure));
        std::rethrow_exception(failure);
    }
}

Task<> VudovoravService::StartGameInternal(std::int32_t level,
                                           std::function<void()> miniGameLoadingComplete) {
    gameLevel_ = level;
    start_.OnNext({level});
    const config::VudovoravConfig& config = services_.Config();
    const config::VudovoravObjectSequence objects =
        config::VudovoravConfigExtensions::ListObjects(config, Level());
    if (services_.DestroyPlatform) {
        services_.DestroyPlatform();
    }
    data_ = VudovoravGameData{};
    data_.Timer = VudovoravGameData::Seconds(config.Global.TimerBaseValue);

    services_.Screens.HideAllWindows();
    Task<> opened = services_.Screens.OpenWindow();
    co_await std::move(opened);
    // Set only once the window has opened, so EndRun does not close one that never did.
    windowOpen_ = true;
    services_.Screens.SetState(data_);

    level_ = services_.CreateLevel ? services_.CreateLevel() : nullptr;
    if (level_ == nullptr) {
        throw std::runtime_error("There is no vudovorav level to build");
    }
    level_->Build(objects, config.Global);
    services_.Screens.ShowProgressBars(level_->ProgressBars(), level_->DriveCamera());
    // Each handler goes through Guarded: an exception becomes a fault that Drive sees, and does
    // not unwind into the level that published the event.
    disposable_.Add(level_->ResourceCollected().Subscribe(
        [this](const Kind& kind) { Guarded("OnResourceCollected", [&] { OnResourceCollected(kind); }); }));
    disposable_.Add(level_->CollectorFilled().Subscribe([this](const std::int32_t& index) {
        Guarded("OnCollectorFilled", [&] { OnCollectorFilled(index); });
    }));
    disposable_.Add(level_->Faults().Subscribe([this](const std::string& what) { Fail(what); }));

    // Called only now, with the window open and the level built, so whatever hides the loading can
    // be taken away.
    if (miniGameLoadingComplete) {
        miniGameLoadingComplete();
    }
    PlayMusic(common::MusicType::Vudovorav);

    const auto token = cancellation_.Token();
    Task<> pause = platform::task::Delay(CountdownDelaySeconds, platform::task::DelayType::DeltaTime, token);
    co_await std::move(pause);
    Task<> countdown = services_.Screens.Countdown();
    co_await std::move(countdown);

    // A fault can already come in while the countdown runs; the vehicle is then never released.
    if (!fault_) {
        level_->StartDriving();
        Task<> drive = Drive();
        co_await std::move(drive);
    }
    // Clear drops the subscriptions but leaves disposable_ usable for the next run.
    disposable_.Clear();
    // A fault ends the run by returning, not throwing: no end event or popup follows, and
    // StartGame cleans up as usual.
    if (fault_) {
        ServiceLog().Error("The game ended early: {}", *fault_);
        co_return;
    }
    std::exception_ptr endFailure;
    try {
        Task<> ended = OnMiniGameComplete();
        co_await std::move(ended);
    } catch (...) {
        endFailure = std::current_exception();
    }
    if (endFailure) {
        // The drive is over: the game goes back to the mine without the end popup.
        ServiceLog().Error("The end popup failed: {}", Describe(endFailure));
    }
}

Task<> VudovoravService::Drive() {
    const auto token = cancellation_.Token();
    while (!fault_) {
        Task<> frame = platform::task::NextFrame(token);
        co_await std::move(frame);
        // Checked again because a level event may have failed during the wait; without it one more
        // update would run.
        if (fault_) {
            break;
        }
        bool timeIsUp = false;
        try {
            // An exception here is turned into a fault, timeIsUp stays false, and the loop's own
            // condition ends the drive.
            timeIsUp = OnUpdate(platform::time::FrameClock::Current().DeltaTime());
        } catch (const std::exception& error) {
            Fail(std::string("a frame failed: ") + error.what());
        } catch (...) {
            Fail("a frame failed");
        }
        if (timeIsUp) {
            break;
        }
    }
}

bool VudovoravService::OnUpdate(double deltaSeconds) {
    const VudovoravGameData::Seconds dt(deltaSeconds);
    data_.Timer -= dt;
    data_.TotalGameTime += dt;
    data_.MilestoneTime += dt;
    if (data_.Timer.count() <= 0.0) {
        // With 0.010 s left and a frame of 0.016 s the timer would show -0.006, so it is set to
        // zero. The subscriptions go at once, so a late time boost cannot bring the timer back.
        data_.Timer = VudovoravGameData::Seconds(0.0);
        disposable_.Clear();
        return true;
    }
    UpdateVudovoravControls();
    services_.Screens.SetState(data_);
    return false;
}

void VudovoravService::UpdateVudovoravControls() {
    const VudovoravJoystickReading joystick = services_.Screens.Joystick();
    // Both points are projected to the ground before subtracting, so the pull is in the same space
    // as the vehicle's axes.
    const platform::ui::Vector2 base = level_->ScreenToGround(joystick.BasePoint);
    const platform::ui::Vector2 touch = level_->ScreenToGround(joystick.TouchPoint);
    const IVudovoravLevel::Axes axes = level_->VehicleAxes();
    const VudovoravControls controls =
        VudovoravRules::Controls(touch - base, joystick.Magnitude, axes.Forward, axes.Right);
    level_->SetControls(controls.Steering, controls.Motor);
}

void VudovoravService::OnResourceCollected(Kind kind) {
    // Coins change neither points nor timer here, so the screens need no refresh either.
    if (kind == Kind::Coins) {
        return;
    }
    const config::VudovoravConfig& config = services_.Config();
    switch (kind) {
        case Kind::TimeBoost:
            // Added to what is left with no upper limit, so the timer can rise above its starting
            // value.
            data_.Timer += VudovoravGameData::Seconds(config.Global.TimerBoostSeconds);
            break;
        case Kind::SpeedBoost:
            level_->AddSpeedBoost(config.Global.SpeedBoostSeconds);
            break;
        case Kind::MagnetBoost:
            level_->AddMagnetBoost(config.Global.MagnetBoostSeconds);
            break;
        default:
            // Kinds without a case of their own score the points the config gives them; the three
            // boosts score nothing.
            data_.Points += common::DictionaryExtensions::GetValueOrDefaultWithLog(&config.Points, kind);
            break;
    }
    if (config::VudovoravCollectorResourceTypeExtensions::IsBooster(kind)) {
        RestartSound(common::SoundType::VudovoravBoostCollect);
    }
    services_.Screens.SetState(data_);
}

void VudovoravService::OnCollectorFilled(std::int32_t index) {
    // Reports the time since the previous collector was filled, or since the start for the first,
    // so it has to be sent before the reset below.
    milestone_.OnNext({gameLevel_, index, Millis(data_.MilestoneTime)});
    data_.MilestoneTime = VudovoravGameData::Seconds(0.0);
    RestartSound(common::SoundType::VudovoravVaultUnlocked);
}

Task<> VudovoravService::OnMiniGameComplete() {
    end_.OnNext({gameLevel_, Millis(data_.TotalGameTime), data_.Points});
    services_.Screens.SetState(data_);
    services_.Screens.HideJoystick();
    // Cleared before the call, so EndRun does not close the window a second time, even if closing
    // it throws.
    windowOpen_ = false;
    services_.Screens.CloseWindow();
    // The level still exists behind the popup, so the boost is stopped and the inputs set to zero
    // to keep the vehicle from driving on.
    level_->StopSpeedBoost();
    level_->SetControls(0.0f, 0.0f);
    Task<> shown = services_.Screens.ShowEndPopup(data_.Points);
    co_await std::move(shown);
    data_.IsMiniGameComplete = true;
}

void VudovoravService::Fail(const std::string& what) {
    // The first fault wins, as later ones are often only its consequences.
    if (!fault_) {
        fault_ = what;
    }
}

template <typename Handler>
void VudovoravService::Guarded(const char* step, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Fail(std::string(step) + " failed: " + error.what());
    } catch (...) {
        Fail(std::string(step) + " failed");
    }
}

// Copes with a run that stopped at any stage: a level not yet built and a window not open are
// skipped. Standard exceptions are logged and go no further, so that the scene can still be
// unloaded.
void VudovoravService::EndRun() {
    disposable_.Clear();
    if (level_ != nullptr) {
        try {
            level_->StopSpeedBoost();
            level_->SetControls(0.0f, 0.0f);
            level_->Dispose();
        } catch (const std::exception& error) {
            ServiceLog().Exception(error, "The level did not end cleanly");
        }
        // Outside the try block, so the level is let go even when ending it failed.
        level_.reset();
    }
    if (windowOpen_) {
        windowOpen_ = false;
        try {
            services_.Screens.HideJoystick();
            services_.Screens.CloseWindow();
        } catch (const std::exception& error) {
            ServiceLog().Exception(error, "The game window did not close cleanly");
        }
    }
    PlayMusic(common::MusicType::Main);
}

Task<> VudovoravService::UnloadScene() {
    platform::engine::SceneManager& scenes = services_.Scenes;
    // Nothing to wait for if the scene has already gone.
    if (scenes.GetScene(SceneName()) == nullptr) {
        co_return;
    }
    scenes.UnloadScene(SceneName());
    // Unloading is not finished when the call returns, so this waits until the scene can no longer
    // be found; only then does StartGame make the previous scene active.
    Task<> gone = platform::task::WaitUntil([&scenes] { return scenes.GetScene(SceneName()) == nullptr; },
                                            cancellation_.Token());
    co_await std::move(gone);
}

}  // namespace tobrins::vudovorav
