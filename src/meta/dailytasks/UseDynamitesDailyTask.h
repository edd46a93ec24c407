/*
 * Binds a stream of dynamite uses to the UseDynamites task type; it adds no filter or state, so
 * what the stream emits goes to CountingDailyTask unchanged.
 */
#pragma once

#include <utility>

#include "meta/dailytasks/CountingDailyTask.h"

namespace tobrins::meta::dailytasks {

// One for each dynamite used.
class UseDynamitesDailyTask final : public CountingDailyTask {
public:
    UseDynamitesDailyTask(TasksData& tasksData, Actions dynamitesUsed, const DailyTasksTimeService& time)
        : CountingDailyTask(tasksData, std::move(dynamitesUsed), time) {}

    userdata::DailyTaskType Type() const override { return userdata::DailyTaskType::UseDynamites; }
};

}  // namespace tobrins::meta::dailytasks
