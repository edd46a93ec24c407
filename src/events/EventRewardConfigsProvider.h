#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "config/EventRewardConfig.h"

namespace tobrins::events {

// The reward tables of the running live event, as the event's levels place them.
//
// Declared here with what the portal check reads; the live events fill it from the event's reward
// configs. Until then it holds no rewards, so no level asks for keys.
class EventRewardConfigsProvider {
public:
    // By position on the level, the key rewards placed there.
    using LevelKeyRewards = std::map<std::int32_t, config::EventRewardConfig>;

    EventRewardConfigsProvider() = default;
    virtual ~EventRewardConfigsProvider() = default;
    EventRewardConfigsProvider(const EventRewardConfigsProvider&) = delete;
    EventRewardConfigsProvider& operator=(const EventRewardConfigsProvider&) = delete;

    // By level number (the first level is 1); a level's entry count is the number of its keys.
    const std::map<std::int32_t, LevelKeyRewards>& EventKeyRewards() const { return eventKeyRewards_; }
    void SetEventKeyRewards(std::map<std::int32_t, LevelKeyRewards> rewards) {
        eventKeyRewards_ = std::move(rewards);
    }

private:
    std::map<std::int32_t, LevelKeyRewards> eventKeyRewards_;
};

}  // namespace tobrins::events
