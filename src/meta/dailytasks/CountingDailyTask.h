#pragma once

#include "meta/dailytasks/DailyTaskBase.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::meta::dailytasks {

// A kind that counts one for each value of its one game stream.
class CountingDailyTask : public DailyTaskBase {
public:
    using Actions = platform::reactive::Observable<platform::reactive::Unit>;

    void Initialize() override;

protected:
    CountingDailyTask(TasksData& tasksData, Actions actions, const DailyTasksTimeService& time);

private:
    Actions actions_;
};

}  // namespace tobrins::meta::dailytasks
