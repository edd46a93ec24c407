#pragma once

#include <cstdint>

#include "platform/task/Task.h"
#include "userdata/FirstEnterData.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::meta::dailyvisits {

// The player's visits, kept in the statistics record at every start of the application: the time
// of the last launch and the count of consecutive calendar days (UTC) with a launch after the
// first one, which turns -1 for good once a day is missed.
class DailyVisitService {
public:
    DailyVisitService(userdata::IStatisticsDataProvider& statistics,
                      userdata::IUserDataProxy<userdata::FirstEnterData>& firstEnter);

    // Once per run; completes at once.
    platform::task::Task<> Initialize();

    // The count after a launch today (the device clock's UTC date) when the last was at
    // lastLaunchUtc and the count stood at stored.
    static std::int32_t CalculateConsecutiveDaysRR(std::int32_t stored, std::int64_t lastLaunchUtc,
                                                   std::int64_t deviceNowUtc);

private:
    userdata::IStatisticsDataProvider& statistics_;
    userdata::IUserDataProxy<userdata::FirstEnterData>& firstEnter_;
};

}  // namespace tobrins::meta::dailyvisits
