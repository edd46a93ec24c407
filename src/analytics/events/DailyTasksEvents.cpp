/*
 * Reports what happens to the daily tasks: the popup opening, a new set of tasks, a task's hammers
 * collected and a weekly hammer reward. The last three arrive through streams wired in Subscribe,
 * while the popup calls OnDailyTasksShow directly. The handlers keep no state of their own; they
 * ask the sources for the week, day and hammer balance when they run, so the services must have
 * updated these before they signal.
 */
#include "analytics/events/DailyTasksEvents.h"

#include <cstdint>
#include <string>
#include <utility>

#include "analytics/AnalyticsEventInfo.h"
#include "common/ServerTime.h"
#include "meta/dailytasks/DailyTaskTypeNames.h"
#include "platform/json/Json.h"

namespace tobrins::analytics::events {
namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

}  // namespace

DailyTasksEvents::DailyTasksEvents(IAnalytics& analytics, DailyTasksEventsSources sources)
    : AnalyticsEventBase(analytics, "DailyTasksEvents"), sources_(std::move(sources)) {}

void DailyTasksEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.TaskDataUpdated.Subscribe([this](const platform::reactive::Unit&) {
        Guard("HandleTaskDataUpdated", [&] { HandleTaskDataUpdated(); });
    }));
    disposable.Add(
        sources_.TaskHammerRewardCollected.Subscribe([this](const userdata::DailyTaskItemData& task) {
            Guard("HandleTaskRewardCollected", [&] { HandleTaskRewardCollected(task); });
        }));
    // The reward config that comes with the signal is dropped: the event tells the week and the
    // balance, not which reward was paid.
    disposable.Add(sources_.HammerRewardGiven.Subscribe([this](const config::HammersRewardConfig&) {
        Guard("HandleHammerRewardCollected", [&] { HandleHammerRewardCollected(); });
    }));
}

// Builds the JSON object in the order of the given list, so a task's key is its position and not
// an id. An empty list gives an empty object.
platform::json::Value DailyTasksEvents::CreateTasksAnalyticsData(
    const std::vector<userdata::DailyTaskItemData>& tasks) {
    platform::json::Value::Object map;
    std::int32_t place = 0;
    for (const userdata::DailyTaskItemData& task : tasks) {
        platform::json::Value::Object entry;
        entry.emplace_back("task", platform::json::Value(meta::dailytasks::DailyTaskTypeName(task.TaskType)));
        entry.emplace_back("req", platform::json::Value(task.TaskRequirementValue));
        entry.emplace_back("progress", platform::json::Value(task.TaskCurrentValue));
        // The place is raised before it is used, so the first task gets "1" and the third "3".
        map.emplace_back(std::to_string(++place), platform::json::Value(std::move(entry)));
    }
    return platform::json::Value(std::move(map));
}

void DailyTasksEvents::OnDailyTasksShow() {
    // This call does not come through a subscription, so it has to bring its own Guard, which the
    // stream handlers get in Subscribe.
    Guard("OnDailyTasksShow", [&] {
        const meta::dailytasks::DailyTasksTime time = sources_.Time();
        AnalyticsEventInfo info("daily_quest_open", AnalyticsEventInfo::NonAppMetricaAnalytics());
        info.Parameters.insert_or_assign("id", platform::json::Value(time.Week));
        info.Parameters.insert_or_assign("index", platform::json::Value(time.Day));
        info.Parameters.insert_or_assign("amount_current", platform::json::Value(sources_.Hammers()));
        // The tasks go as dumped JSON text, not as a nested JSON value.
        info.Parameters.insert_or_assign("json_str",
                                         platform::json::Dump(CreateTasksAnalyticsData(sources_.Tasks())));
        Send(info);
    });
}

void DailyTasksEvents::HandleTaskDataUpdated() const {
    const meta::dailytasks::DailyTasksTime time = sources_.Time();
    // The remainder of UTC time by the length of a day is the time since midnight: 90000 gives
    // 3600, one hour into the day.
    std::int64_t sinceMidnight = common::ServerTime::CurrentUtc() % SecondsPerDay;
    // In C++ the remainder takes the sign of the dividend, so a time before the epoch gives a
    // negative one. Adding a day brings it back into 0 to 86399: -1 becomes 86399.
    if (sinceMidnight < 0) {
        sinceMidnight += SecondsPerDay;
    }
    AnalyticsEventInfo info("daily_quest_init", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("id", platform::json::Value(time.Week));
    info.Parameters.insert_or_assign("index", platform::json::Value(time.Day));
    info.Parameters.insert_or_assign("duration", platform::json::Value(static_cast<double>(sinceMidnight)));
    Send(info);
}

void DailyTasksEvents::HandleTaskRewardCollected(const userdata::DailyTaskItemData& task) const {
    const meta::dailytasks::DailyTasksTime time = sources_.Time();
    AnalyticsEventInfo info("daily_quest_reward", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("id", platform::json::Value(time.Week));
    info.Parameters.insert_or_assign("index", platform::json::Value(time.Day));
    info.Parameters.insert_or_assign(
        "str_id", platform::json::Value(meta::dailytasks::DailyTaskTypeName(task.TaskType)));
    // The value is the task's requirement, not the progress reached.
    info.Parameters.insert_or_assign("value", platform::json::Value(task.TaskRequirementValue));
    // The first amount is what this task pays in hammers; amount_current is the balance read from
    // the source at this moment.
    info.Parameters.insert_or_assign("amount", platform::json::Value(task.HammerRewardAmount));
    info.Parameters.insert_or_assign("amount_current", platform::json::Value(sources_.Hammers()));
    Send(info);
}

void DailyTasksEvents::HandleHammerRewardCollected() const {
    const meta::dailytasks::DailyTasksTime time = sources_.Time();
    AnalyticsEventInfo info("daily_quest_hammers_reward", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("id", platform::json::Value(time.Week));
    info.Parameters.insert_or_assign("amount_current", platform::json::Value(sources_.Hammers()));
    Send(info);
}

}  // namespace tobrins::analytics::events
