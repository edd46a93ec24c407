#pragma once

#include <utility>

#include "meta/dailytasks/CountingDailyTask.h"

namespace tobrins::meta::dailytasks {

// One each time a shaft activation has paid its rewards.
class ActivateLabsDailyTask final : public CountingDailyTask {
public:
    ActivateLabsDailyTask(TasksData& tasksData, Actions shaftsActivated, const DailyTasksTimeService& time)
        : CountingDailyTask(tasksData, std::move(shaftsActivated), time) {}

    userdata::DailyTaskType Type() const override { return userdata::DailyTaskType::ActivateLabs; }
};

}  // namespace tobrins::meta::dailytasks
