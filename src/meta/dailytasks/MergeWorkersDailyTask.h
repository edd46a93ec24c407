/*
 * Binds a stream of merges to the MergeWorkers task type, leaving the subscribing and counting to
 * CountingDailyTask, so a change to the counting belongs in that base.
 */
#pragma once

#include <utility>

#include "meta/dailytasks/CountingDailyTask.h"

namespace tobrins::meta::dailytasks {

// One for each merge of two tobrins.
class MergeWorkersDailyTask final : public CountingDailyTask {
public:
    MergeWorkersDailyTask(TasksData& tasksData, Actions workersMerged, const DailyTasksTimeService& time)
        : CountingDailyTask(tasksData, std::move(workersMerged), time) {}

    userdata::DailyTaskType Type() const override { return userdata::DailyTaskType::MergeWorkers; }
};

}  // namespace tobrins::meta::dailytasks
