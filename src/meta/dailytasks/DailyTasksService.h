#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/Subscriber.h"
#include "config/ContentConfig.h"
#include "config/DailyTaskCollectionConfig.h"
#include "meta/dailytasks/DailyTasksTime.h"
#include "meta/dailytasks/IDailyTask.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "userdata/DailyTaskItemData.h"
#include "userdata/DailyTasksData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::meta::rewards {
class ResourceGiver;
}

namespace tobrins::meta::dailytasks {

class DailyTasksFactory;
class DailyTasksHammersService;
class DailyTasksTimeService;
class DailyTasksUnlockService;

// Owns the day's tasks: builds each day's set from the config by week and day, keeps their live
// watchers, and pays a completed task's claim (its standard reward, then its hammers), one claim at
// a time. Idle while the feature is locked.
class DailyTasksService : public common::Subscriber {
public:
    using Unit = platform::reactive::Unit;
    using TasksData = userdata::IUserDataProxy<userdata::DailyTasksData>;

    static constexpr const char* RewardSource = "dailyQuestReward";

    struct Dependencies {
        TasksData* tasksData = nullptr;
        // The tasks by week, asked at every use.
        std::function<const config::DailyTaskCollectionConfig&()> tasksConfig;
        DailyTasksFactory* factory = nullptr;
        DailyTasksTimeService* time = nullptr;
        // Pays a standard reward of the source RewardSource before it returns; the task shows its
        // popup once awaited and completes after it.
        std::function<platform::task::Task<>(const config::ContentConfig& reward)> giveReward;
        rewards::ResourceGiver* resourceGiver = nullptr;
        DailyTasksHammersService* hammers = nullptr;
        DailyTasksUnlockService* unlock = nullptr;
    };

    explicit DailyTasksService(Dependencies dependencies);
    ~DailyTasksService() override;

    // A task was claimed.
    platform::reactive::Observable<Unit> ContentClaimed() const { return contentClaimed_; }
    // A task's progress changed.
    platform::reactive::Observable<userdata::DailyTaskItemData> TaskUpdated() const { return taskUpdated_; }
    // A new day's set was written.
    platform::reactive::Observable<Unit> TaskDataUpdated() const { return taskDataUpdated_; }
    // A task's hammers were paid.
    platform::reactive::Observable<userdata::DailyTaskItemData> TaskHammerRewardCollected() const {
        return taskHammerRewardCollected_;
    }
    // The catch-up of a past day paid the weekly hammer rewards that were due.
    platform::reactive::Observable<Unit> RewardsForPreviousDaysAreGiven() const {
        return rewardsForPreviousDaysAreGiven_;
    }

    const userdata::DailyTasksData::ReadOnly& DailyTasksDataReadOnly() const;
    // The tasks waiting, completed, for their claim, in the record's order.
    std::vector<userdata::DailyTaskItemData> CompletedTasks() const;
    // Some weekly hammer reward can be collected now.
    bool IsHammerRewardAvailableForCollection() const;

    // Claims today's task of that kind; a claim while another runs is ignored. A reward the current
    // mode may not pay is refused: nothing is paid and the task stays completed.
    platform::task::Task<> TryClaimContent(userdata::DailyTaskType type);
    // On a day that has ended: claims the completed tasks the mode may pay, then the weekly hammer
    // rewards that are due, one after another, then moves to the new day.
    platform::task::Task<> GiveRewardsFromPreviousDayIfRequired();
    // Pays every due weekly hammer reward now and shows their popups together; not awaited.
    void GiveHammerReward();
    // Marks every completed task's completion flip as shown.
    void UpdateIsFlipAnimationPlayed();
    // The info popup was shown once.
    void CompleteIntroTutorial();

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    void Activate();
    void UpdateTasksData(const dailytasks::DailyTasksTime& time);
    void CreateTasks();
    void ClearTasks();
    void OnNextDay(const dailytasks::DailyTasksTime& time);
    void GiveNotCollectedHammerRewards();
    platform::task::Task<> TryClaimContent(userdata::DailyTaskItemData task);
    platform::task::Task<> GiveDailyTaskStandardReward(userdata::DailyTaskItemData task);
    void GiveDailyTaskHammerReward(const userdata::DailyTaskItemData& task);
    platform::task::Task<> GiveHammerRewardAsync();

    Dependencies deps_;
    std::vector<std::unique_ptr<IDailyTask>> tasks_;
    // The day changes, from the activation to the scene's end.
    platform::reactive::CompositeDisposable activeSubscriptions_;
    bool isClaiming_ = false;
    bool isActivated_ = false;
    platform::reactive::Subject<Unit> contentClaimed_;
    platform::reactive::Subject<userdata::DailyTaskItemData> taskUpdated_;
    platform::reactive::Subject<Unit> taskDataUpdated_;
    platform::reactive::Subject<userdata::DailyTaskItemData> taskHammerRewardCollected_;
    platform::reactive::Subject<Unit> rewardsForPreviousDaysAreGiven_;
    // The fire-and-forget payouts of due weekly rewards, kept so that none outlives the service.
    std::vector<platform::task::Task<>> hammerPayouts_;
};

}  // namespace tobrins::meta::dailytasks
