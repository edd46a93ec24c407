#pragma once

#include <memory>

namespace tobrins::analytics::events {
class DailyTasksEvents;
}
namespace tobrins::meta::dailytasks {
class DailyTasksFactory;
class DailyTasksHammersService;
class DailyTasksSaveProgressService;
class DailyTasksService;
class DailyTasksTimeService;
class DailyTasksUnlockService;
}  // namespace tobrins::meta::dailytasks

namespace tobrins::startup {

class GameContext;
class TeardownSequence;

namespace game {

// The daily tasks of the scene, in the main game and in live events alike: the unlock gate, the
// day clock, the weekly hammer rewards, the day's tasks with their watchers over the field's, the
// chests', the resource giver's and the mini-game's streams, and the server save points.
class DailyTasksModule final {
public:
    explicit DailyTasksModule(GameContext& ctx);
    ~DailyTasksModule();
    DailyTasksModule(const DailyTasksModule&) = delete;
    DailyTasksModule& operator=(const DailyTasksModule&) = delete;

    // After the field, the rewards, the mini-games, the taps and the shaft popups; before the HUD,
    // whose button and badge read it.
    void BindDailyTasks();
    // Start-up, in this order: the unlock gate, the hammer rewards, the tasks, the save points, the
    // analytics.
    void InitializeDailyTasks();
    // Later in the start-up, after the other features: the clock, which moves the day at once.
    void InitializeDailyTasksClock();
    // The tasks and the save points, then the clock, then the unlock gate and the hammer rewards.
    void DisposeDailyTasks(TeardownSequence& teardown);
    // Every service, in the reverse of its construction.
    void Release();

    // What is built so far (none before the binding and after the release).
    meta::dailytasks::DailyTasksUnlockService* FindDailyTasksUnlockService() const { return unlock_.get(); }
    meta::dailytasks::DailyTasksTimeService* FindDailyTasksTimeService() const { return time_.get(); }
    meta::dailytasks::DailyTasksHammersService* FindDailyTasksHammersService() const {
        return hammers_.get();
    }
    meta::dailytasks::DailyTasksService* FindDailyTasksService() const { return tasks_.get(); }

private:
    // The daily tasks popup and its info popup, opened by the HUD's button.
    void RegisterPopups();

    GameContext& ctx_;

    std::unique_ptr<meta::dailytasks::DailyTasksUnlockService> unlock_;
    std::unique_ptr<meta::dailytasks::DailyTasksTimeService> time_;
    std::unique_ptr<meta::dailytasks::DailyTasksHammersService> hammers_;
    std::unique_ptr<meta::dailytasks::DailyTasksFactory> factory_;
    std::unique_ptr<meta::dailytasks::DailyTasksService> tasks_;
    std::unique_ptr<meta::dailytasks::DailyTasksSaveProgressService> saveProgress_;
    // The analytics of the daily tasks, started after the tasks and before the clock.
    std::unique_ptr<analytics::events::DailyTasksEvents> events_;
};

}  // namespace game
}  // namespace tobrins::startup
