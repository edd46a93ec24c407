#pragma once

#include <utility>

#include "meta/dailytasks/CountingDailyTask.h"

namespace tobrins::meta::dailytasks {

// One each time a field entity is mined through and removed.
class BreakObstaclesDailyTask final : public CountingDailyTask {
public:
    BreakObstaclesDailyTask(TasksData& tasksData, Actions entitiesFilled, const DailyTasksTimeService& time)
        : CountingDailyTask(tasksData, std::move(entitiesFilled), time) {}

    userdata::DailyTaskType Type() const override { return userdata::DailyTaskType::BreakObstacles; }
};

}  // namespace tobrins::meta::dailytasks
