/*
 * Turns the storage game's calls into analytics events: each handler builds an event for the back
 * ends other than AppMetrica, fills its parameters and passes it to the base class's Send. No
 * state is kept between calls.
 */
#include "analytics/StorageMiniGameEvents.h"

#include <cstdint>
#include <string>

#include "common/BigIntExtensions.h"

namespace tobrins::analytics {

std::string StorageMiniGameEvents::RewardTypeName(StorageMiniGameRewardReceivedEventData::RewardType type) {
    using RewardType = StorageMiniGameRewardReceivedEventData::RewardType;
    switch (type) {
        case RewardType::Basic:
            return "Basic";
        case RewardType::Ultimate:
            return "Ultimate";
        case RewardType::Booster:
            return "Booster";
    }
    // Reached only by a value outside the enum, which is reported as its number: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

void StorageMiniGameEvents::OnRewardReceived(const StorageMiniGameRewardReceivedEventData& data) {
    AnalyticsEventInfo eventInfo("warehouse_reward", AnalyticsEventInfo::NonAppMetricaAnalytics());
    eventInfo.Parameters.insert_or_assign("id",
                                          platform::json::Value(static_cast<std::int64_t>(data.FieldId)));
    eventInfo.Parameters.insert_or_assign("type", platform::json::Value(RewardTypeName(data.Type)));
    // This is the string field of the data, not the static method of the same name that fills
    // "type" from the enum.
    eventInfo.Parameters.insert_or_assign("reward_type", platform::json::Value(data.RewardTypeName));
    // Amounts are arbitrarily large integers, so they go through the readable form instead of
    // being narrowed to a JSON number.
    eventInfo.Parameters.insert_or_assign(
        "amount", platform::json::Value(common::BigIntExtensions::ToReadable(data.Amount)));
    eventInfo.Parameters.insert_or_assign(
        "coinsCurrency", platform::json::Value(common::BigIntExtensions::ToReadable(data.CoinsCurrency)));
    Send(eventInfo);
}

void StorageMiniGameEvents::OnNewFieldCreated(std::int32_t fieldId) {
    AnalyticsEventInfo eventInfo("zone_unlock", AnalyticsEventInfo::NonAppMetricaAnalytics());
    eventInfo.Parameters.insert_or_assign("id", platform::json::Value(static_cast<std::int64_t>(fieldId)));
    Send(eventInfo);
}

}  // namespace tobrins::analytics
