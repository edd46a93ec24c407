#pragma once

#include <cstdint>

#include "meta/dailytasks/IDailyTask.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "userdata/DailyTaskItemData.h"
#include "userdata/DailyTasksData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::meta::dailytasks {

class DailyTasksTimeService;

// What the kinds of daily task share: the record they advance, the day clock, the stream of
// changes and the subscriptions.
class DailyTaskBase : public IDailyTask {
public:
    using TasksData = userdata::IUserDataProxy<userdata::DailyTasksData>;

    ~DailyTaskBase() override;
    DailyTaskBase(const DailyTaskBase&) = delete;
    DailyTaskBase& operator=(const DailyTaskBase&) = delete;

    platform::reactive::Observable<userdata::DailyTaskItemData> TaskUpdated() const override {
        return taskUpdated_;
    }
    platform::reactive::CompositeDisposable& Disposables() override { return disposables_; }
    // Ends every subscription of the watcher, the forwarding of its changes included.
    void Dispose() override;

protected:
    DailyTaskBase(TasksData& tasksData, const DailyTasksTimeService& time);

    // One more, up to the requirement; nothing between the day's end and the day update.
    void TryIncrementCurrentValue();
    // Sets the progress to value (the caller keeps it within the requirement).
    void TryUpdateCurrentValue(std::int32_t value);
    // Today's task of this kind; none when the day has none.
    const userdata::DailyTaskItemData* FindTask() const;

    TasksData& Data() const { return *tasksData_; }
    const DailyTasksTimeService& Time() const { return *time_; }

private:
    void LogMissingTask() const;

    TasksData* tasksData_;
    const DailyTasksTimeService* time_;
    platform::reactive::Subject<userdata::DailyTaskItemData> taskUpdated_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::meta::dailytasks
