#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ads {

// Extra reward factors of the offerwall by name.
using ExtraRewardConfig = platform::json::OrderedMap<std::string, float>;

// Which install campaigns see which offerwall, and how long its triple bonus lasts.
struct OfferwallConfig {
    std::vector<std::string> CheapCampaigns;
    std::vector<std::string> ExpensiveCampaigns;
    std::int32_t BonusX3DurationDays = 0;
    ads::ExtraRewardConfig ExtraRewardConfig;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<OfferwallConfig>& type) {
        type.Name("OfferwallConfig")
            .Field("CheapCampaigns", &OfferwallConfig::CheapCampaigns, "cheapCampaigns")
            .Field("ExpensiveCampaigns", &OfferwallConfig::ExpensiveCampaigns, "expensiveCampaigns")
            .Field("BonusX3DurationDays", &OfferwallConfig::BonusX3DurationDays, "bonusX3DurationDays")
            .Field("ExtraRewardConfig", &OfferwallConfig::ExtraRewardConfig, "extraRewardConfig");
    }
};

}  // namespace tobrins::ads

TOBRINS_REFLECT_EXTERN(tobrins::ads::OfferwallConfig)
