#pragma once

#include <cstdint>
#include <functional>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace tobrins::userdata {

// The saver's clock: a tick every 5 seconds of real time (numbered from 0), of which Sleep() drops
// the next 12, so a full disk is not retried every 5 seconds.
class UserDataSaverTimer {
public:
    static constexpr double TickSeconds = 5.0;
    static constexpr float SleepTicks = 12.0F;

    UserDataSaverTimer() = default;
    ~UserDataSaverTimer();
    UserDataSaverTimer(const UserDataSaverTimer&) = delete;
    UserDataSaverTimer& operator=(const UserDataSaverTimer&) = delete;

    // Ticks that pass the filter. The clock starts with the first subscription.
    platform::reactive::Disposable Subscribe(std::function<void(std::int64_t)> onTick);

    void Sleep() { skipCounter_ = SleepTicks; }

private:
    bool FilterSecondsTick();
    platform::task::Task<> TickLoop(platform::task::CancellationToken token);

    platform::reactive::Subject<std::int64_t> ticks_;
    float skipCounter_ = 0.0F;
    platform::task::CancellationTokenSource stop_;
    platform::task::Task<> loop_;
    bool started_ = false;
};

}  // namespace tobrins::userdata
