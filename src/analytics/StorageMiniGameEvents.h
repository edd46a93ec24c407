#pragma once

#include <cstdint>
#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::analytics {

// One storage prize as analytics see it.
struct StorageMiniGameRewardReceivedEventData {
    enum class RewardType : std::int32_t {
        Basic = 1,
        Ultimate = 2,
        Booster = 3,
    };

    std::int32_t FieldId = 0;
    RewardType Type = RewardType::Basic;
    // The kind's analytics name, the chest id for a chest, "scroll" for random scrolls.
    std::string RewardTypeName;
    platform::numeric::BigInteger Amount{0};
    // The jetton balance right after the prize was paid.
    platform::numeric::BigInteger CoinsCurrency{0};

    friend bool operator==(const StorageMiniGameRewardReceivedEventData&,
                           const StorageMiniGameRewardReceivedEventData&) = default;
};

// The events of the storage crate game, to every back end but AppMetrica. Called by the storage
// game; it watches nothing itself.
class StorageMiniGameEvents : public AnalyticsEventBase {
public:
    explicit StorageMiniGameEvents(IAnalytics& analytics)
        : AnalyticsEventBase(analytics, "StorageMiniGameEvents") {}

    // The kind of prize by name, as "type" carries it.
    static std::string RewardTypeName(StorageMiniGameRewardReceivedEventData::RewardType type);

    // "warehouse_reward": "id", "type", "reward_type", "amount" and "coinsCurrency" (readable).
    virtual void OnRewardReceived(const StorageMiniGameRewardReceivedEventData& data);
    // "zone_unlock" with the new field's "id".
    virtual void OnNewFieldCreated(std::int32_t fieldId);
};

}  // namespace tobrins::analytics
