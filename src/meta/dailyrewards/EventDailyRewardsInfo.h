#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "analytics/AnalyticsEventInfo.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::meta::dailyrewards {

// What one payment of a daily reward pack paid, for analytics.
struct EventDailyRewardsInfo {
    std::string SourceName;
    // Days paid in this payment.
    std::int32_t Duration = 0;
    // The amount paid by the reward kind's analytics name.
    std::map<std::string, platform::numeric::BigInteger> RewardsAndAmounts;
    // Whole days from now to the pack's end.
    std::int32_t DaysBeforeEnd = 0;

    std::string EventName() const { return SourceName + "_daily_reward"; }
    // "duration", "json_str" (the amounts as a JSON object) and "amount_current" (the days left).
    analytics::AnalyticsEventInfo ToAnalyticsEventInfo() const;

    friend bool operator==(const EventDailyRewardsInfo&, const EventDailyRewardsInfo&) = default;
};

}  // namespace tobrins::meta::dailyrewards
