#pragma once

#include "meta/dailytasks/DailyTaskBase.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::meta::dailytasks {

// Counts the runs of the game: the run in which the day's task is made counts one, and each later
// making of the watchers (a scene load) counts one more when the login count grew since.
class EnterGameDailyTask final : public DailyTaskBase {
public:
    using Statistics = userdata::IUserDataProxy<userdata::StatisticsData>;

    EnterGameDailyTask(TasksData& tasksData, const Statistics& statistics, const DailyTasksTimeService& time);

    userdata::DailyTaskType Type() const override { return userdata::DailyTaskType::EnterGame; }
    // Counts at once; listens to nothing.
    void Initialize() override;

private:
    void TryIncrementEnterGame();

    const Statistics* statistics_;
};

}  // namespace tobrins::meta::dailytasks
