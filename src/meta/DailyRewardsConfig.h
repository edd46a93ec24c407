#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/ContentConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta {

// A daily reward pack: the rewards paid once a day for a number of days.
struct DailyRewardsConfig {
    std::string Id;
    // Days.
    std::int32_t Duration = 0;
    // The rewards of one day.
    std::vector<config::ContentConfig> Content;
    // Starting this pack ends every other active pack early.
    bool ForceEndForAnotherOnIssue = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DailyRewardsConfig>& type) {
        type.Name("DailyRewardsConfig")
            .Field("Id", &DailyRewardsConfig::Id, "id")
            .Field("Duration", &DailyRewardsConfig::Duration, "duration")
            .Field("Content", &DailyRewardsConfig::Content, "content")
            .Field("ForceEndForAnotherOnIssue", &DailyRewardsConfig::ForceEndForAnotherOnIssue,
                   "forceEndForAnotherOnIssue");
    }
};

// The daily reward packs of a mode by pack id.
using DailyRewardsCollectionConfig = platform::json::OrderedMap<std::string, DailyRewardsConfig>;

}  // namespace tobrins::meta

TOBRINS_REFLECT_EXTERN(tobrins::meta::DailyRewardsConfig)
