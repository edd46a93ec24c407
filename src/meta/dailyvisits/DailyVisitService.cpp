/*
 * Updates the launch stamp and the consecutive-day count at application start. Initialize passes
 * the stored count and previous stamp to CalculateConsecutiveDaysRR, writes both results to the
 * statistics record and requests a save. The calculation is a pure function of its three
 * arguments, apart from logging an implausible count.
 */
#include "meta/dailyvisits/DailyVisitService.h"

#include <chrono>
#include <limits>

#include "common/ServerTime.h"
#include "platform/log/Logger.h"
#include "platform/time/WallClock.h"
#include "userdata/StatisticsData.h"

namespace tobrins::meta::dailyvisits {

namespace {

// The UTC calendar day of a moment; a moment before 1970 is on a day before day 0.
std::chrono::sys_days UtcDayOfVisit(std::int64_t unixSeconds) {
    // Floor rounds towards the past: second -1 falls on day -1, where plain integer division would
    // give day 0.
    return std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(unixSeconds)));
}

}  // namespace

DailyVisitService::DailyVisitService(userdata::IStatisticsDataProvider& statistics,
                                     userdata::IUserDataProxy<userdata::FirstEnterData>& firstEnter)
    : statistics_(statistics), firstEnter_(firstEnter) {}

std::int32_t DailyVisitService::CalculateConsecutiveDaysRR(std::int32_t stored, std::int64_t lastLaunchUtc,
                                                           std::int64_t deviceNowUtc) {
    if (stored == -1) {
        return -1;
    }
    // Nothing writes a count below -1: the saved chain is taken as broken.
    if (stored < -1) {
        platform::log::Logger::Error(
            "DailyVisits> the saved count of consecutive days {} is implausible; the "
            "chain counts as broken",
            stored);
        return -1;
    }
    const std::chrono::sys_days last = UtcDayOfVisit(lastLaunchUtc);
    const std::chrono::sys_days today = UtcDayOfVisit(deviceNowUtc);
    if (last == today) {
        return stored;
    }
    // Calendar days count, not elapsed hours: launches at 23:59 and 00:01 UTC turn a count of 3
    // into 4. At the 32-bit maximum the count stays put instead of overflowing.
    if (last + std::chrono::days(1) == today) {
        return stored == std::numeric_limits<std::int32_t>::max() ? stored : stored + 1;
    }
    // Reached after a gap of two days or more, and also when the last launch lies on a later day
    // than today.
    return -1;
}

platform::task::Task<> DailyVisitService::Initialize() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    userdata::StatisticsData& statistics = statistics_.Statistics().ReadWrite();
    // A first run has no earlier launch to measure from, so the stamp is set to now before the
    // count is worked out.
    if (firstEnter_.ReadOnly().IsFirstEnter()) {
        statistics.LastGameLaunchUtc = now;
    }
    statistics.VisitedConsecutiveDaysRR =
        CalculateConsecutiveDaysRR(statistics.VisitedConsecutiveDaysRR, statistics.LastGameLaunchUtc,
                                   platform::time::WallClock::Current().UnixSeconds());
    // Must follow the calculation above, which still needs the previous launch.
    statistics.LastGameLaunchUtc = now;
    statistics_.Statistics().RequestSave();
    co_return;
}

}  // namespace tobrins::meta::dailyvisits
