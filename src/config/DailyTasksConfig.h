/*
 * Wraps the hammer rewards in one reflected object, so that a document holds them under the key
 * "hammerRewards"; the member list in Describe ties the field to that key.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "config/HammerRewardsConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The weekly hammer rewards of the daily tasks.
struct DailyTasksConfig {
    config::HammerRewardsConfig HammerRewards;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DailyTasksConfig>& type) {
        type.Name("DailyTasksConfig")
            .Field("HammerRewards", &DailyTasksConfig::HammerRewards, "hammerRewards");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::DailyTasksConfig)
