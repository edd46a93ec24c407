/*
 * Advances one kind of task in the shared saved record and publishes each change. A step passes
 * the day check and the cap in TryIncrementCurrentValue, then TryUpdateCurrentValue writes it,
 * requests a save and emits it. The record and the clock are held as plain pointers, so both must
 * outlive the watcher.
 */
#include "meta/dailytasks/DailyTaskBase.h"

#include <algorithm>

#include "meta/dailytasks/DailyTaskTypeNames.h"
#include "meta/dailytasks/DailyTasksTimeService.h"
#include "platform/log/Logger.h"

namespace tobrins::meta::dailytasks {

DailyTaskBase::DailyTaskBase(TasksData& tasksData, const DailyTasksTimeService& time)
    : tasksData_(&tasksData), time_(&time) {}

DailyTaskBase::~DailyTaskBase() = default;

void DailyTaskBase::Dispose() {
    disposables_.Dispose();
}

const userdata::DailyTaskItemData* DailyTaskBase::FindTask() const {
    const auto& tasks = tasksData_->ReadOnly().Tasks();
    const auto found = tasks.find(Type());
    return found != tasks.end() ? &found->second : nullptr;
}

void DailyTaskBase::LogMissingTask() const {
    platform::log::Logger::Error("DailyTaskBase> Error incrementing current value. No task of type: {}",
                                 DailyTaskTypeName(Type()));
}

void DailyTaskBase::TryIncrementCurrentValue() {
    // What happens between the day's end and the day update is not counted.
    if (!time_->IsDayValid()) {
        return;
    }
    const auto* task = FindTask();
    if (task == nullptr) {
        LogMissingTask();
        return;
    }
    // With 5 required, 4 becomes 5 and a further step stays 5, which the update then drops as
    // unchanged, without a save or an emission.
    TryUpdateCurrentValue(std::min(task->TaskCurrentValue + 1, task->TaskRequirementValue));
}

void DailyTaskBase::TryUpdateCurrentValue(std::int32_t value) {
    const auto* task = FindTask();
    if (task == nullptr) {
        LogMissingTask();
        return;
    }
    if (value == task->TaskCurrentValue) {
        return;
    }
    tasksData_->ReadWrite().UpdateCurrentValue(Type(), value);
    tasksData_->RequestSave();
    // Looked up again after the write, so subscribers receive the task as it is now stored.
    const auto* updated = FindTask();
    if (updated != nullptr) {
        taskUpdated_.OnNext(*updated);
    }
}

}  // namespace tobrins::meta::dailytasks
