/*
 * Merges two barrel streams into one count: Initialize subscribes the same handler to both, and
 * the handler advances the task by one when the flag is true. Nothing is counted before
 * Initialize, and the subscriptions live in Disposables(), so they end with the watcher.
 */
#include "meta/dailytasks/GetWorkersDailyTask.h"

#include <utility>

namespace tobrins::meta::dailytasks {

GetWorkersDailyTask::GetWorkersDailyTask(TasksData& tasksData, BarrelsSpawned barrelsSpawned,
                                         BarrelsSpawned mysteryBarrelsSpawned,
                                         const DailyTasksTimeService& time)
    : DailyTaskBase(tasksData, time),
      barrelsSpawned_(std::move(barrelsSpawned)),
      mysteryBarrelsSpawned_(std::move(mysteryBarrelsSpawned)) {}

void GetWorkersDailyTask::Initialize() {
    Disposables().Add(barrelsSpawned_.Subscribe([this](bool isWorker) { HandleBarrelSpawned(isWorker); }));
    Disposables().Add(
        mysteryBarrelsSpawned_.Subscribe([this](bool isWorker) { HandleBarrelSpawned(isWorker); }));
}

void GetWorkersDailyTask::HandleBarrelSpawned(bool isWorker) {
    if (isWorker) {
        TryIncrementCurrentValue();
    }
}

}  // namespace tobrins::meta::dailytasks
