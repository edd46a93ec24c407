#pragma once

#include <functional>

#include "common/Subscriber.h"

namespace tobrins::meta::dailytasks {

class DailyTasksHammersService;
class DailyTasksService;

// Asks for a server save point whenever the daily tasks change something worth keeping: a claim, a
// task completed, a new day's set, a weekly hammer reward paid.
class DailyTasksSaveProgressService : public common::Subscriber {
public:
    // savePoint: the server profile's save point.
    DailyTasksSaveProgressService(std::function<void()> savePoint, DailyTasksService& tasks,
                                  DailyTasksHammersService& hammers);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    std::function<void()> savePoint_;
    DailyTasksService* tasks_;
    DailyTasksHammersService* hammers_;
};

}  // namespace tobrins::meta::dailytasks
