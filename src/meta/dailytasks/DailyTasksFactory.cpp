/*
 * Builds one watcher for each task in the saved record, picking the class by kind and handing it
 * the game stream it counts. The list overload walks the record and calls the single-kind overload
 * for each entry. Watchers that derive from CountingDailyTask stay idle until their Initialize
 * subscribes them.
 */
#include "meta/dailytasks/DailyTasksFactory.h"

#include <cstdint>
#include <utility>

#include "meta/dailytasks/ActivateLabsDailyTask.h"
#include "meta/dailytasks/BreakObstaclesDailyTask.h"
#include "meta/dailytasks/BreakStorageBlocksDailyTask.h"
#include "meta/dailytasks/EmptyDailyTask.h"
#include "meta/dailytasks/EnterGameDailyTask.h"
#include "meta/dailytasks/GetJettonsDailyTask.h"
#include "meta/dailytasks/GetWorkersDailyTask.h"
#include "meta/dailytasks/MergeWorkersDailyTask.h"
#include "meta/dailytasks/OpenChestsDailyTask.h"
#include "meta/dailytasks/OpenMysteryBarrelsDailyTask.h"
#include "meta/dailytasks/UseDynamitesDailyTask.h"
#include "platform/log/Logger.h"

namespace tobrins::meta::dailytasks {

DailyTasksFactory::DailyTasksFactory(Sources sources) : sources_(std::move(sources)) {}

// The watchers keep a pointer to tasksData, so it must outlive the returned list. An empty record
// gives an empty list.
std::vector<std::unique_ptr<IDailyTask>> DailyTasksFactory::Create(TasksData& tasksData) const {
    std::vector<std::unique_ptr<IDailyTask>> tasks;
    for (const auto& [type, task] : tasksData.ReadOnly().Tasks()) {
        (void)task;
        // Only the kind is passed on; a watcher finds its task in the record by kind at each step,
        // so no reference to the entry is kept.
        tasks.push_back(Create(tasksData, type));
    }
    return tasks;
}

std::unique_ptr<IDailyTask> DailyTasksFactory::Create(TasksData& tasksData,
                                                      userdata::DailyTaskType type) const {
    using Type = userdata::DailyTaskType;
    // Dereferenced before the kind is known, so the time source must be set even when the result
    // is the empty watcher.
    const DailyTasksTimeService& time = *sources_.time;
    switch (type) {
        case Type::GetWorkers:
            return std::make_unique<GetWorkersDailyTask>(tasksData, sources_.barrelsSpawned,
                                                         sources_.mysteryBarrelsSpawned, time);
        case Type::OpenChests:
            return std::make_unique<OpenChestsDailyTask>(tasksData, sources_.chestsOpened, time);
        case Type::UseDynamites:
            return std::make_unique<UseDynamitesDailyTask>(tasksData, sources_.dynamitesUsed, time);
        case Type::MergeWorkers:
            return std::make_unique<MergeWorkersDailyTask>(tasksData, sources_.workersMerged, time);
        case Type::EnterGame:
            // The statistics pointer may be null; the entry task then leaves the switch and ends
            // in the error log and the empty watcher below.
            if (sources_.statistics != nullptr) {
                return std::make_unique<EnterGameDailyTask>(tasksData, *sources_.statistics, time);
            }
            break;
        case Type::GetJettons:
            return std::make_unique<GetJettonsDailyTask>(tasksData, sources_.jettonsGiven, time);
        case Type::BreakStorageBlocks:
            return std::make_unique<BreakStorageBlocksDailyTask>(tasksData, sources_.storageElementsOpened,
                                                                 time);
        case Type::OpenMysteryBarrels:
            return std::make_unique<OpenMysteryBarrelsDailyTask>(tasksData, sources_.mysteryBarrelsOpened,
                                                                 time);
        case Type::ActivateLabs:
            return std::make_unique<ActivateLabsDailyTask>(tasksData, sources_.shaftsActivated, time);
        case Type::BreakObstacles:
            return std::make_unique<BreakObstaclesDailyTask>(tasksData, sources_.entitiesFilled, time);
    }
    // Reached by the entry task without statistics and by a value that matches no case, such as an
    // unknown number in the record. Returning an empty watcher instead of null keeps the list at
    // one usable object per task.
    platform::log::Logger::Error("DailyTasksFactory Unknown daily task type {}",
                                 static_cast<std::int32_t>(type));
    return std::make_unique<EmptyDailyTask>();
}

}  // namespace tobrins::meta::dailytasks
