/*
 * Binds a stream of chest openings to the OpenChests task type; the class holds no state of its
 * own and hands the stream straight to CountingDailyTask.
 */
#pragma once

#include <utility>

#include "meta/dailytasks/CountingDailyTask.h"

namespace tobrins::meta::dailytasks {

// One for each chest opened.
class OpenChestsDailyTask final : public CountingDailyTask {
public:
    OpenChestsDailyTask(TasksData& tasksData, Actions chestsOpened, const DailyTasksTimeService& time)
        : CountingDailyTask(tasksData, std::move(chestsOpened), time) {}

    userdata::DailyTaskType Type() const override { return userdata::DailyTaskType::OpenChests; }
};

}  // namespace tobrins::meta::dailytasks
