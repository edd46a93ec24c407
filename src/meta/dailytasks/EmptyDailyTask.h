#pragma once

#include "meta/dailytasks/IDailyTask.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"

namespace tobrins::meta::dailytasks {

// Stands in for a task of a kind this game does not know: it listens to nothing and counts nothing.
class EmptyDailyTask final : public IDailyTask {
public:
    userdata::DailyTaskType Type() const override { return userdata::DailyTaskType::OpenChests; }
    platform::reactive::Observable<userdata::DailyTaskItemData> TaskUpdated() const override { return {}; }
    platform::reactive::CompositeDisposable& Disposables() override { return disposables_; }
    void Initialize() override {}
    void Dispose() override { disposables_.Dispose(); }

private:
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::meta::dailytasks
