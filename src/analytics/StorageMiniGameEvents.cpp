#include "analytics/StorageMiniGameEvents.h"

#include <cstdint>

#include "common/BigIntExtensions.h"

namespace tobrins::analytics {

void StorageMiniGameEvents::OnRewardReceived(const StorageMiniGameRewardReceivedEventData& data) {
    AnalyticsEventInfo eventInfo("warehouse_reward");
    eventInfo.Parameters.insert_or_assign("id",
                                          platform::json::Value(static_cast<std::int64_t>(data.FieldId)));
    eventInfo.Parameters.insert_or_assign("type",
                                          platform::json::Value(static_cast<std::int64_t>(data.Type)));
    eventInfo.Parameters.insert_or_assign("reward_type", platform::json::Value(data.RewardTypeName));
    eventInfo.Parameters.insert_or_assign(
        "amount", platform::json::Value(common::BigIntExtensions::ToReadable(data.Amount)));
    eventInfo.Parameters.insert_or_assign(
        "coinsCurrency", platform::json::Value(common::BigIntExtensions::ToReadable(data.CoinsCurrency)));
    Send(eventInfo);
}

void StorageMiniGameEvents::OnNewFieldCreated(std::int32_t fieldId) {
    AnalyticsEventInfo eventInfo("zone_unlock");
    eventInfo.Parameters.insert_or_assign("id", platform::json::Value(static_cast<std::int64_t>(fieldId)));
    Send(eventInfo);
}

}  // namespace tobrins::analytics
