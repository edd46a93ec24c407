#pragma once

#include <cstdint>

#include "config/ConfigEntryList.h"
#include "config/HammersRewardConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The hammer rewards by week id, each week's in reward order.
class HammerRewardsConfig
    : public platform::json::OrderedMap<std::int32_t, ConfigEntryList<HammersRewardConfig>> {
public:
    using OrderedMap::OrderedMap;

    // The last reward of the week. An unknown week is logged and answered from the first week.
    // Throws (after reporting it with the week id) when there is nothing to answer with: no weeks,
    // or an empty list.
    const HammersRewardConfig& GetWeekConfig(std::int32_t weekId) const;

    // A reward of the week. An index past the week's rewards is logged and wrapped round; an
    // unknown week is logged and answered from the first week. Throws (after reporting it with
    // the week id and the index) when the index does not fit the list in use: an empty list, a
    // negative index, an index past the first week's rewards.
    const HammersRewardConfig& GetDayConfig(std::int32_t weekId, std::int32_t rewardIndex) const;

    // 0 for an unknown week.
    std::int32_t RewardsCount(std::int32_t weekId) const;
};

}  // namespace tobrins::config
