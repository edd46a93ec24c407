#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "adventure/AdventurePremiumPassViewData.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// What the pass popup sells: the zone's name key, its ticket (a sprite name) and its passes in
// config order.
struct AdventurePremiumPassPopupViewData {
    std::string RegionNameKey;
    std::string RegionIcon;
    std::vector<AdventurePremiumPassViewData> PremiumPremiumPassData;

    // Nothing to sell: empty key, no icon, no pass.
    static AdventurePremiumPassPopupViewData Default() { return {}; }

    std::string ToString() const;
    // The record as JSON, for the log line of a popup that cannot sell it.
    std::string ToJson() const;

    friend bool operator==(const AdventurePremiumPassPopupViewData&,
                           const AdventurePremiumPassPopupViewData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventurePremiumPassPopupViewData>& type) {
        type.Name("AdventurePremiumPassPopupViewData")
            .Field("RegionNameKey", &AdventurePremiumPassPopupViewData::RegionNameKey)
            .Field("RegionIcon", &AdventurePremiumPassPopupViewData::RegionIcon)
            .Field("PremiumPremiumPassData", &AdventurePremiumPassPopupViewData::PremiumPremiumPassData);
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventurePremiumPassPopupViewData)
