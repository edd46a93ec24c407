/*
 * Turns one payment's record into an analytics event named after its source, so the source "vip"
 * gives "vip_daily_reward".
 */
#include "meta/dailyrewards/EventDailyRewardsInfo.h"

#include <utility>

#include "platform/json/Json.h"
#include "platform/json/Value.h"

namespace tobrins::meta::dailyrewards {

analytics::AnalyticsEventInfo EventDailyRewardsInfo::ToAnalyticsEventInfo() const {
    platform::json::Value::Object amounts;
    for (const auto& [type, amount] : RewardsAndAmounts) {
        amounts.emplace_back(type, platform::json::Value(amount));
    }
    analytics::AnalyticsEventInfo info(EventName());
    info.Parameters.insert_or_assign("duration", platform::json::Value(Duration));
    // The amounts are dumped to text first, so the parameter holds one JSON string, not a nested
    // object; with no amounts it holds an empty object's text.
    info.Parameters.insert_or_assign("json_str",
                                     platform::json::Dump(platform::json::Value(std::move(amounts))));
    info.Parameters.insert_or_assign("amount_current", platform::json::Value(DaysBeforeEnd));
    return info;
}

}  // namespace tobrins::meta::dailyrewards
