#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/VudovoravAnalytics.h"
#include "config/VudovoravCollectorResourceType.h"
#include "meta/minigames/IVudovoravService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "userdata/AbTestData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"
#include "vudovorav/VudovoravGameData.h"

namespace tobrins::config {
struct VudovoravConfig;
}
namespace tobrins::platform::engine {
class SceneManager;
}

namespace tobrins::vudovorav {

class IVudovoravLevel;
class IVudovoravScreens;

// One vudovorav game at a time: whether it is offered after the current mine, and the run itself
// in its own scene over the game scene, from the level's building through the countdown and the
// timed drive to the end popup with the points. The run pays nothing and saves nothing; its
// start, milestones and end are published for the analytics.
//
// However a run ends (timer out, a fault in a frame, in the level's physics or in the end popup,
// a level that cannot be built), its scene is unloaded and the windows and the main music come
// back before StartGame completes. Faults during the drive and in the end popup are logged and
// end the run; a level that cannot be built, or a scene that cannot load, fails StartGame after
// that clean-up.
class VudovoravService final : public meta::minigames::IVudovoravService,
                               public analytics::IVudovoravStreams {
public:
    static constexpr const char* AbTestName = "vudovorav";
    static constexpr double CountdownDelaySeconds = 0.5;

    struct Services {
        // The vudovorav config; a reload may replace it between runs.
        std::function<const config::VudovoravConfig&()> Config;
        const userdata::IUserDataProxy<userdata::AbTestData>& AbTests;
        const userdata::IUserDataProxy<userdata::PersistentData>& Persistent;
        platform::engine::SceneManager& Scenes;
        IVudovoravScreens& Screens;
        // Takes the mine's platform model away for the drive; none: nothing to take.
        std::function<void()> DestroyPlatform;
        // A fresh level for each run; none: no level can be built, so the game is not offered.
        std::function<std::unique_ptr<IVudovoravLevel>()> CreateLevel;
    };

    explicit VudovoravService(Services services);
    ~VudovoravService() override;
    VudovoravService(const VudovoravService&) = delete;
    VudovoravService& operator=(const VudovoravService&) = delete;

    // The 1-based number of the current mine.
    std::int32_t Level() const;
    bool IsAvailable() const override;
    // One run; a second call while one runs fails at once.
    platform::task::Task<> StartGame(std::int32_t level,
                                     std::function<void()> miniGameLoadingComplete) override;

    platform::reactive::Observable<analytics::VudovoravAnalytics::Start> StartStream() const override {
        return start_;
    }
    platform::reactive::Observable<analytics::VudovoravAnalytics::Milestone> MilestoneStream()
        const override {
        return milestone_;
    }
    platform::reactive::Observable<analytics::VudovoravAnalytics::End> EndStream() const override {
        return end_;
    }

    bool IsRunning() const { return running_; }
    // The running game's state (that of the last run once it is over).
    const VudovoravGameData& GameData() const { return data_; }

private:
    platform::task::Task<> StartGameInternal(std::int32_t level,
                                             std::function<void()> miniGameLoadingComplete);
    platform::task::Task<> Drive();
    // True once the timer has run out.
    bool OnUpdate(double deltaSeconds);
    void UpdateVudovoravControls();
    void OnResourceCollected(config::VudovoravCollectorResourceType kind);
    void OnCollectorFilled(std::int32_t index);
    platform::task::Task<> OnMiniGameComplete();
    // A fault ends the drive at the next frame; the first one is kept.
    void Fail(const std::string& what);
    // Runs a handler of the level's streams: what it throws ends the run.
    template <typename Handler>
    void Guarded(const char* step, Handler&& handler);
    void EndRun();
    platform::task::Task<> UnloadScene();

    Services services_;
    platform::reactive::CompositeDisposable disposable_;
    platform::reactive::Subject<analytics::VudovoravAnalytics::Start> start_;
    platform::reactive::Subject<analytics::VudovoravAnalytics::Milestone> milestone_;
    platform::reactive::Subject<analytics::VudovoravAnalytics::End> end_;
    platform::task::CancellationTokenSource cancellation_;

    std::unique_ptr<IVudovoravLevel> level_;
    VudovoravGameData data_;
    std::int32_t gameLevel_ = 0;
    bool running_ = false;
    bool windowOpen_ = false;
    std::optional<std::string> fault_;
};

}  // namespace tobrins::vudovorav
