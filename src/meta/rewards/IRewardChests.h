#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/ChestSource.h"
#include "config/ChestRewards.h"
#include "platform/task/Task.h"

namespace tobrins::meta::rewards {

// How the reward payout opens chests: the chest service grants each chest at once and hands back
// the showing of their opening popups.
class IRewardChests {
public:
    virtual ~IRewardChests() = default;

    // Grants count chests of id in order (each rolled unless rewards are given, each then given the
    // same rewards) before it returns; the task shows their opening popups in a row, only once
    // awaited, and completes when they are done. A count below 1 grants nothing.
    virtual platform::task::Task<> GrantChests(const std::string& id, ::tobrins::common::ChestSource source,
                                               const std::optional<config::ChestRewards>& rewards,
                                               std::int32_t count) = 0;
};

}  // namespace tobrins::meta::rewards
