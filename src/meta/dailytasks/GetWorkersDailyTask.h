#pragma once

#include "meta/dailytasks/DailyTaskBase.h"
#include "platform/reactive/Observable.h"

namespace tobrins::meta::dailytasks {

// One for each barrel spawned with a tobrin inside, from the plain and the mystery barrels alike;
// barrels of chests and resources add nothing.
class GetWorkersDailyTask final : public DailyTaskBase {
public:
    // Each barrel spawned: true when its content is a tobrin.
    using BarrelsSpawned = platform::reactive::Observable<bool>;

    GetWorkersDailyTask(TasksData& tasksData, BarrelsSpawned barrelsSpawned,
                        BarrelsSpawned mysteryBarrelsSpawned, const DailyTasksTimeService& time);

    userdata::DailyTaskType Type() const override { return userdata::DailyTaskType::GetWorkers; }
    void Initialize() override;

private:
    void HandleBarrelSpawned(bool isWorker);

    BarrelsSpawned barrelsSpawned_;
    BarrelsSpawned mysteryBarrelsSpawned_;
};

}  // namespace tobrins::meta::dailytasks
