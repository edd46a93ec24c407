#include "meta/dailytasks/EnterGameDailyTask.h"

namespace tobrins::meta::dailytasks {

EnterGameDailyTask::EnterGameDailyTask(TasksData& tasksData, const Statistics& statistics,
                                       const DailyTasksTimeService& time)
    : DailyTaskBase(tasksData, time), statistics_(&statistics) {}

void EnterGameDailyTask::Initialize() {
    TryIncrementEnterGame();
}

void EnterGameDailyTask::TryIncrementEnterGame() {
    const auto* task = FindTask();
    if (task == nullptr) {
        return;
    }
    const std::int32_t loginCount = statistics_->ReadOnly().LoginCount;
    // The first watcher of the day's task counts this run; a later one counts a login since the
    // last look.
    if (task->PreviousValue == 0 || task->PreviousValue < loginCount) {
        TryIncrementCurrentValue();
    }
    auto& tasks = Data().ReadWrite().Tasks;
    const auto found = tasks.find(Type());
    if (found != tasks.end()) {
        found->second.PreviousValue = loginCount;
    }
}

}  // namespace tobrins::meta::dailytasks
