/*
 * Gives each daily task kind a fixed number and a registered name, so that JSON carries the name
 * while code compares the enum value.
 */
#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// What a daily task asks the player to do. Written by name; never renumber.
enum class DailyTaskType : std::int32_t {
    GetWorkers = 0,
    OpenChests = 1,
    UseDynamites = 2,
    MergeWorkers = 3,
    EnterGame = 4,
    GetJettons = 5,
    BreakStorageBlocks = 6,
    OpenMysteryBarrels = 7,
    ActivateLabs = 8,
    BreakObstacles = 9,
};

// A new kind needs an enumerator above and a Value line here, because the reflection layer learns
// only the names listed in this chain. The quoted text is what documents hold, so changing one
// stops existing documents from matching it.
inline void Describe(platform::reflect::EnumBuilder<DailyTaskType>& type) {
    type.Name("DailyTaskType")
        .Value("GetWorkers", DailyTaskType::GetWorkers)
        .Value("OpenChests", DailyTaskType::OpenChests)
        .Value("UseDynamites", DailyTaskType::UseDynamites)
        .Value("MergeWorkers", DailyTaskType::MergeWorkers)
        .Value("EnterGame", DailyTaskType::EnterGame)
        .Value("GetJettons", DailyTaskType::GetJettons)
        .Value("BreakStorageBlocks", DailyTaskType::BreakStorageBlocks)
        .Value("OpenMysteryBarrels", DailyTaskType::OpenMysteryBarrels)
        .Value("ActivateLabs", DailyTaskType::ActivateLabs)
        .Value("BreakObstacles", DailyTaskType::BreakObstacles)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::config
