/*
 * Keeps named counters that last for one UTC day. Initialize compares the day of the record's
 * stamp with today, and afterwards OnSecond compares the clock with nextDayBeginning_. Both clear
 * the counters through ClearCounters, but only OnSecond announces the day's end. The start-up
 * check depends on Set stamping the record with each write.
 */
#include "startup/CurrentDayService.h"

#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "userdata/ICurrentDayDataProvider.h"

namespace tobrins::startup {
namespace {

// Floor division, so instants before 1970 fall on the day they belong to.
std::int64_t DayOf(std::int64_t unixSeconds) {
    std::int64_t day = unixSeconds / CurrentDayService::SecondsPerDay;
    // Integer division rounds toward zero: -1 / 86400 gives 0 with remainder -1, so the day is
    // lowered to -1.
    if (unixSeconds % CurrentDayService::SecondsPerDay < 0) {
        --day;
    }
    return day;
}

}  // namespace

CurrentDayService::CurrentDayService(common::SecondTickerService& secondTicker,
                                     userdata::ICurrentDayDataProvider& currentDayData)
    : secondTicker_(secondTicker), currentDayData_(currentDayData) {}

std::int64_t CurrentDayService::NextDayBeginning(std::int64_t unixSeconds) {
    // Midnight itself belongs to the day it begins: 86400 is in day 1 and gives 172800.
    return (DayOf(unixSeconds) + 1) * SecondsPerDay;
}

platform::task::Task<> CurrentDayService::Initialize() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    nextDayBeginning_ = NextDayBeginning(now);
    // The test is for a different day, so a stamp from a later day clears the counters as well.
    if (DayOf(currentDayData_.CurrentDay().ReadOnly().LastRefreshUtc) != DayOf(now)) {
        ClearCounters();
    }
    disposables_.Add(secondTicker_.SecondPassedStream().Subscribe([this] { OnSecond(); }));
    co_return;
}

int CurrentDayService::Get(const std::string& counterId) const {
    const auto& counters = currentDayData_.CurrentDay().ReadOnly().Counters;
    const auto found = counters.find(counterId);
    return found == counters.end() ? 0 : found->second;
}

void CurrentDayService::Set(const std::string& counterId, int value) {
    auto& data = currentDayData_.CurrentDay().ReadWrite();
    data.Counters[counterId] = value;
    data.LastRefreshUtc = common::ServerTime::CurrentUtc();
}

void CurrentDayService::Dispose() {
    disposables_.Clear();
}

void CurrentDayService::OnSecond() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    if (nextDayBeginning_ <= now) {
        ClearCounters();
        // Subscribers already read 0 from Get at this point.
        dayIsOver_.OnNext();
        // Computed from now, so a gap of several days raises the day's end once, not once per day.
        nextDayBeginning_ = NextDayBeginning(now);
    }
    // Comes after the rollover, so the time sent is always above zero.
    dayOverCountdown_.OnNext(std::chrono::seconds(nextDayBeginning_ - now));
}

void CurrentDayService::ClearCounters() {
    // An empty record needs no save.
    if (currentDayData_.CurrentDay().ReadOnly().Counters.empty()) {
        return;
    }
    // The stamp stays as it was; with no counters left, an old stamp has nothing to clear at the
    // next start.
    currentDayData_.CurrentDay().ReadWrite().Counters.clear();
}

}  // namespace tobrins::startup
