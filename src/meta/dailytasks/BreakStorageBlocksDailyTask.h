#pragma once

#include <utility>

#include "meta/dailytasks/CountingDailyTask.h"

namespace tobrins::meta::dailytasks {

// One for each paid tap that opens a crate of the storage game; crates a booster blasts open add nothing.
class BreakStorageBlocksDailyTask final : public CountingDailyTask {
public:
    BreakStorageBlocksDailyTask(TasksData& tasksData, Actions storageElementsOpened,
                                const DailyTasksTimeService& time)
        : CountingDailyTask(tasksData, std::move(storageElementsOpened), time) {}

    userdata::DailyTaskType Type() const override { return userdata::DailyTaskType::BreakStorageBlocks; }
};

}  // namespace tobrins::meta::dailytasks
