#pragma once

#include <memory>
#include <vector>

#include "meta/dailytasks/IDailyTask.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "userdata/DailyTasksData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::meta::dailytasks {

class DailyTasksTimeService;

// Makes the live watchers of today's tasks, each over the one stream of the game its kind counts.
// The streams are handed in by the scene's root.
class DailyTasksFactory {
public:
    using TasksData = userdata::IUserDataProxy<userdata::DailyTasksData>;
    using Unit = platform::reactive::Unit;
    using Actions = platform::reactive::Observable<Unit>;

    struct Sources {
        // Each chest opened.
        Actions chestsOpened;
        // The global statistics, whose login count the entry task reads.
        const userdata::IUserDataProxy<userdata::StatisticsData>* statistics = nullptr;
        // Each barrel spawned by the barrel spawner and by the mystery-barrel spawner: true when its
        // content is a tobrin.
        platform::reactive::Observable<bool> barrelsSpawned;
        platform::reactive::Observable<bool> mysteryBarrelsSpawned;
        // Each merge of two tobrins, each dynamite used.
        Actions workersMerged;
        Actions dynamitesUsed;
        // The amount of each jetton payment.
        platform::reactive::Observable<platform::numeric::BigInteger> jettonsGiven;
        // Each crate of the storage game opened by a paid tap.
        Actions storageElementsOpened;
        // Each mystery barrel opened by a tap.
        Actions mysteryBarrelsOpened;
        // Each shaft activation whose rewards were paid.
        Actions shaftsActivated;
        // Each field entity mined through and removed.
        Actions entitiesFilled;
        const DailyTasksTimeService* time = nullptr;
    };

    explicit DailyTasksFactory(Sources sources);

    // One watcher per task of the record, in the record's order.
    std::vector<std::unique_ptr<IDailyTask>> Create(TasksData& tasksData) const;
    // The watcher of one kind; an unknown kind is logged and gets a watcher that counts nothing.
    std::unique_ptr<IDailyTask> Create(TasksData& tasksData, userdata::DailyTaskType type) const;

private:
    Sources sources_;
};

}  // namespace tobrins::meta::dailytasks
