#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// One reward row of a pass in the pass popup: its icon (a sprite name) and its amount in digits.
struct AdventurePremiumPassRewardViewData {
    std::string Sprite;
    std::string Amount;

    std::string ToString() const;

    friend bool operator==(const AdventurePremiumPassRewardViewData&,
                           const AdventurePremiumPassRewardViewData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventurePremiumPassRewardViewData>& type) {
        type.Name("AdventurePremiumPassRewardViewData")
            .Field("Sprite", &AdventurePremiumPassRewardViewData::Sprite)
            .Field("Amount", &AdventurePremiumPassRewardViewData::Amount);
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventurePremiumPassRewardViewData)
