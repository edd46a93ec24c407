#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>
#include <string>

#include "config/ChestRewards.h"
#include "config/ChestState.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// One chest in the queue of free chests.
struct FreeChestData {
    // Server-clock Unix seconds from which the chest may be taken.
    std::int64_t TimeUtc = 0;
    // The chest's id in the chests config.
    std::optional<std::string> ChestId;
    std::optional<config::ChestState> State;
    // Rolled once the chest has become due; none before.
    std::optional<config::ChestRewards> Rewards;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<FreeChestData>& type) {
        type.Name("FreeChestData")
            .Field("TimeUtc", &FreeChestData::TimeUtc, "timeUtc")
            .Field("ChestId", &FreeChestData::ChestId, "chestId")
            .Field("State", &FreeChestData::State, "state")
            .Field("Rewards", &FreeChestData::Rewards, "rewards");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::FreeChestData)
