#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::common {
class SecondTickerService;
}
namespace tobrins::userdata {
class ICurrentDayDataProvider;
}

namespace tobrins::startup {

// Integer counters that start again from zero each UTC day, kept in the global record.
//
// Days are days of the game clock, at start-up and while running alike: the counters are stamped
// with the game clock, and turning the device clock must not hand out a new day.
class CurrentDayService final : public platform::reactive::IDisposable {
public:
    static constexpr std::int64_t SecondsPerDay = 86400;

    CurrentDayService(common::SecondTickerService& secondTicker,
                      userdata::ICurrentDayDataProvider& currentDayData);
    ~CurrentDayService() override = default;
    CurrentDayService(const CurrentDayService&) = delete;
    CurrentDayService& operator=(const CurrentDayService&) = delete;

    // Clears the counters when they were last written on an earlier day, then checks for the day's
    // end once a second. Completes at once.
    platform::task::Task<> Initialize();

    // Today's value; 0 for a counter never written today.
    int Get(const std::string& counterId) const;
    // Stores the value and stamps the record with the game clock.
    void Set(const std::string& counterId, int value);

    // Once at each day's end, after the counters were cleared.
    platform::reactive::Observable<platform::reactive::Unit> DayIsOverStream() const { return dayIsOver_; }
    // Each second: the time left until the day ends.
    platform::reactive::Observable<std::chrono::seconds> DayOverCountdownStream() const {
        return dayOverCountdown_;
    }

    void Dispose() override;

    // Unix seconds of the midnight that begins the day after the given instant.
    static std::int64_t NextDayBeginning(std::int64_t unixSeconds);

private:
    void OnSecond();
    void ClearCounters();

    common::SecondTickerService& secondTicker_;
    userdata::ICurrentDayDataProvider& currentDayData_;
    std::int64_t nextDayBeginning_ = 0;
    platform::reactive::Subject<platform::reactive::Unit> dayIsOver_;
    platform::reactive::Subject<std::chrono::seconds> dayOverCountdown_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::startup
