#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "common/Subscriber.h"
#include "config/DailyTaskCollectionConfig.h"
#include "meta/dailytasks/DailyTasksTime.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/DailyTasksData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::config {
struct ParametersConfig;
}

namespace tobrins::meta::dailytasks {

class DailyTasksUnlockService;

// The daily tasks' own day counter: fixed-length days counted from a configured start in the
// player's local time, seven to a week, the week choosing the week of the task and hammer configs.
// Stores the day the tasks were built for and announces a new day and a new week.
//
// The stored day only moves forward: a clock or time zone turned back leaves the stored day (and
// its tasks' progress) as it is, and that day goes on until the clock passes its end again.
class DailyTasksTimeService : public common::Subscriber {
public:
    using Unit = platform::reactive::Unit;

    struct Dependencies {
        platform::reactive::Observable<Unit> secondPassed;
        userdata::IUserDataProxy<userdata::DailyTasksData>* tasksData = nullptr;
        // The current mode's parameters (start, day length, start day and week), asked at every use.
        std::function<const config::ParametersConfig&()> parameters;
        // The task config; only its number of weeks is read here.
        std::function<const config::DailyTaskCollectionConfig&()> tasksConfig;
        DailyTasksUnlockService* unlock = nullptr;
    };

    explicit DailyTasksTimeService(Dependencies dependencies);
    ~DailyTasksTimeService() override;

    // The day index the clock stands on now.
    std::int32_t CurrentDay() const;
    // The tasks count: the stored day is today's (or the clock stands before it).
    bool IsDayValid() const;
    // Until the end of the stored day; never negative.
    std::chrono::seconds TimeUntilNextDay() const;
    // The stored week and day of the week; stores the first day first when none was stored.
    dailytasks::DailyTasksTime DailyTasksTime();
    // The start of day 0 in local Unix seconds: the stored override when set, else the config's.
    std::int64_t FeatureStartTimeLocal() const;

    platform::reactive::Observable<dailytasks::DailyTasksTime> NextDay() const { return nextDay_; }
    platform::reactive::Observable<dailytasks::DailyTasksTime> NextWeek() const { return nextWeek_; }

    // Stores the clock's day when it is later than the stored one and no task waits, completed,
    // for its claim; announces the new day, and the new week when it starts one.
    void UpdateTimeIfRequired();

    // The per-second day check, off until the daily tasks' catch-up has run in this scene.
    bool IsActive() const { return isActive_; }
    void SetActive(bool isActive) { isActive_ = isActive; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnTick();
    dailytasks::DailyTasksTime TimeOfRecord() const;
    const userdata::DailyTasksData::ReadOnly& Data() const;

    Dependencies deps_;
    platform::reactive::Subject<dailytasks::DailyTasksTime> nextDay_;
    platform::reactive::Subject<dailytasks::DailyTasksTime> nextWeek_;
    bool isActive_ = false;
};

}  // namespace tobrins::meta::dailytasks
