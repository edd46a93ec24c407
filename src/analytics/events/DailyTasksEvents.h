#pragma once

#include <functional>
#include <vector>

#include "analytics/AnalyticsEventBase.h"
#include "analytics/IDailyTasksEvents.h"
#include "config/HammersRewardConfig.h"
#include "meta/dailytasks/DailyTasksTime.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "userdata/DailyTaskItemData.h"

namespace tobrins::analytics::events {

// What the daily tasks' group reads of the daily task services.
struct DailyTasksEventsSources {
    // A new day's task set was written.
    platform::reactive::Observable<platform::reactive::Unit> TaskDataUpdated;
    // A task's hammers were paid and the task has all its rewards.
    platform::reactive::Observable<userdata::DailyTaskItemData> TaskHammerRewardCollected;
    // A weekly hammer reward was paid.
    platform::reactive::Observable<config::HammersRewardConfig> HammerRewardGiven;
    // The week and the day (1 to 7) of the daily tasks record.
    std::function<meta::dailytasks::DailyTasksTime()> Time;
    // The day's tasks in the record's order.
    std::function<std::vector<userdata::DailyTaskItemData>()> Tasks;
    // The hammers the player holds.
    std::function<platform::numeric::BigInteger()> Hammers;
};

// The daily tasks: the popup shown ("daily_quest_open", with the day's tasks as JSON text), a new
// day's set ("daily_quest_init", seconds since midnight UTC), a task's hammers collected
// ("daily_quest_reward") and a weekly hammer reward paid ("daily_quest_hammers_reward").
class DailyTasksEvents final : public AnalyticsEventBase, public IDailyTasksEvents {
public:
    DailyTasksEvents(IAnalytics& analytics, DailyTasksEventsSources sources);

    // Called by the popup each time it is shown and filled.
    void OnDailyTasksShow() override;

    // The day's tasks keyed by their place from 1: {"1": {"task", "req", "progress"}, ...}.
    static platform::json::Value CreateTasksAnalyticsData(
        const std::vector<userdata::DailyTaskItemData>& tasks);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void HandleTaskDataUpdated() const;
    void HandleTaskRewardCollected(const userdata::DailyTaskItemData& task) const;
    void HandleHammerRewardCollected() const;

    DailyTasksEventsSources sources_;
};

}  // namespace tobrins::analytics::events
