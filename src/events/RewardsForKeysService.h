#pragma once

#include <cstdint>
#include <vector>

#include "events/EventRewardsForKeyData.h"
#include "platform/json/OrderedMap.h"
#include "platform/task/Task.h"

namespace tobrins::events {

class EventRewardConfigsProvider;

// The rewards of a live event's key track. The key counts come from the event's key-reward table;
// the rows the views show are not built yet, so an event shows no rewards. Without a provider an
// event has no keys.
class RewardsForKeysService {
public:
    // Level number (level index + 1) to that level's rewards, in track order.
    using RewardsByLevel = platform::json::OrderedMap<std::int32_t, std::vector<EventRewardsForKeyData>>;

    RewardsForKeysService() = default;
    explicit RewardsForKeysService(const EventRewardConfigsProvider& rewards) : rewards_(&rewards) {}
    RewardsForKeysService(const RewardsForKeysService&) = delete;
    RewardsForKeysService& operator=(const RewardsForKeysService&) = delete;
    virtual ~RewardsForKeysService() = default;

    // The keys of the whole event.
    virtual std::int32_t MaxKeyCount() const;
    // The keys the levels up to the one of levelIndex offer.
    virtual std::int32_t GetAvailableKeysCountOnLevel(std::int32_t levelIndex) const;
    // Built from the loaded sprites; completes without waiting.
    virtual platform::task::Task<RewardsByLevel> CreateRewardsForKeyDataByLevel() {
        return platform::task::Task<RewardsByLevel>::FromResult(RewardsByLevel{});
    }

private:
    const EventRewardConfigsProvider* rewards_ = nullptr;
};

}  // namespace tobrins::events
