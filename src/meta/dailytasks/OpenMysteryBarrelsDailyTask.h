/*
 * Binds a stream of mystery barrel openings to the OpenMysteryBarrels task type; which openings
 * reach the count is decided by whoever supplies the stream, since nothing is filtered here.
 */
#pragma once

#include <utility>

#include "meta/dailytasks/CountingDailyTask.h"

namespace tobrins::meta::dailytasks {

// One for each mystery barrel opened by a tap.
class OpenMysteryBarrelsDailyTask final : public CountingDailyTask {
public:
    OpenMysteryBarrelsDailyTask(TasksData& tasksData, Actions mysteryBarrelsOpened,
                                const DailyTasksTimeService& time)
        : CountingDailyTask(tasksData, std::move(mysteryBarrelsOpened), time) {}

    userdata::DailyTaskType Type() const override { return userdata::DailyTaskType::OpenMysteryBarrels; }
};

}  // namespace tobrins::meta::dailytasks
