/*
 * Turns each stream value into one step of progress from Initialize until Dispose, which ends the
 * subscription that captures this.
 */
#include "meta/dailytasks/CountingDailyTask.h"

#include <utility>

namespace tobrins::meta::dailytasks {

CountingDailyTask::CountingDailyTask(TasksData& tasksData, Actions actions, const DailyTasksTimeService& time)
    : DailyTaskBase(tasksData, time), actions_(std::move(actions)) {}

void CountingDailyTask::Initialize() {
    Disposables().Add(actions_.Subscribe([this] { TryIncrementCurrentValue(); }));
}

}  // namespace tobrins::meta::dailytasks
