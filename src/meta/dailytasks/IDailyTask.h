#pragma once

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "userdata/DailyTaskItemData.h"

namespace tobrins::meta::dailytasks {

// The live watcher of one of today's tasks: it listens to one stream of the game and advances the
// task's progress in the saved record.
class IDailyTask : public platform::reactive::IDisposable {
public:
    ~IDailyTask() override = default;

    virtual userdata::DailyTaskType Type() const = 0;
    // The task after each change of its progress.
    virtual platform::reactive::Observable<userdata::DailyTaskItemData> TaskUpdated() const = 0;
    // The watcher's own subscriptions; disposing the watcher ends them all.
    virtual platform::reactive::CompositeDisposable& Disposables() = 0;
    // Starts listening.
    virtual void Initialize() = 0;

protected:
    IDailyTask() = default;
    IDailyTask(const IDailyTask&) = default;
    IDailyTask& operator=(const IDailyTask&) = default;
};

}  // namespace tobrins::meta::dailytasks
