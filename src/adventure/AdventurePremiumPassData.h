#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/ContentConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// A premium pass the player bought for one zone, kept inside the adventure progress.
struct AdventurePremiumPassData {
    // The pass's id in the pass configs.
    std::string Id;
    // The zone whose premium cells the pass opens.
    std::int32_t Zone = 0;
    // The rows of the pass's content not paid yet, in paying order; rows left when the game quits
    // are paid at the next entry into the adventure.
    std::vector<config::ContentConfig> RewardsToGive;

    friend bool operator==(const AdventurePremiumPassData&, const AdventurePremiumPassData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventurePremiumPassData>& type) {
        type.Name("AdventurePremiumPassData")
            .Field("Id", &AdventurePremiumPassData::Id)
            .Field("Zone", &AdventurePremiumPassData::Zone)
            .Field("RewardsToGive", &AdventurePremiumPassData::RewardsToGive);
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventurePremiumPassData)
