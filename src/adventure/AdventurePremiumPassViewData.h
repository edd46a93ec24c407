#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "adventure/AdventurePremiumPassRewardViewData.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// One pass of the zone on offer, as the pass popup sells it: the pass id, its zone, the store's
// price text and its rewards besides the ticket.
struct AdventurePremiumPassViewData {
    std::string Id;
    std::int32_t Zone = 0;
    std::string Price;
    std::vector<AdventurePremiumPassRewardViewData> Rewards;

    std::string ToString() const;

    friend bool operator==(const AdventurePremiumPassViewData&,
                           const AdventurePremiumPassViewData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventurePremiumPassViewData>& type) {
        type.Name("AdventurePremiumPassViewData")
            .Field("Id", &AdventurePremiumPassViewData::Id)
            .Field("Zone", &AdventurePremiumPassViewData::Zone)
            .Field("Price", &AdventurePremiumPassViewData::Price)
            .Field("Rewards", &AdventurePremiumPassViewData::Rewards);
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventurePremiumPassViewData)
