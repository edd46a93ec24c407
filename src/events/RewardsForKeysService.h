#pragma once

#include <cstdint>
#include <vector>

#include "events/EventRewardsForKeyData.h"
#include "platform/json/OrderedMap.h"
#include "platform/task/Task.h"

namespace tobrins::events {

// The rewards of a live event's key track.
//
// Declared here with what the event's resource bar reads; the track comes with the live events.
// Until then an event has no keys and no rewards.
class RewardsForKeysService {
public:
    // Level number (level index + 1) to that level's rewards, in track order.
    using RewardsByLevel = platform::json::OrderedMap<std::int32_t, std::vector<EventRewardsForKeyData>>;

    RewardsForKeysService() = default;
    RewardsForKeysService(const RewardsForKeysService&) = delete;
    RewardsForKeysService& operator=(const RewardsForKeysService&) = delete;
    virtual ~RewardsForKeysService() = default;

    // The keys of the whole event.
    virtual std::int32_t MaxKeyCount() const { return 0; }
    // The keys the levels up to the one of levelIndex offer.
    virtual std::int32_t GetAvailableKeysCountOnLevel(std::int32_t levelIndex) const {
        static_cast<void>(levelIndex);
        return 0;
    }
    // Built from the loaded sprites; completes without waiting.
    virtual platform::task::Task<RewardsByLevel> CreateRewardsForKeyDataByLevel() {
        return platform::task::Task<RewardsByLevel>::FromResult(RewardsByLevel{});
    }
};

}  // namespace tobrins::events
