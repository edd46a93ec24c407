#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The saved state of one gem promotion the player has seen: the slots of the segment it started
// in (fixed from then on) and how often each slot was bought.
struct ShopPromotionData {
    std::vector<std::string> Slots;
    std::vector<std::string> CrystalSlots;
    std::map<std::string, std::int32_t> SlotsPurchaseHistory;

    friend bool operator==(const ShopPromotionData&, const ShopPromotionData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopPromotionData>& type) {
        type.Name("ShopPromotionData")
            .Field("Slots", &ShopPromotionData::Slots, "slots")
            .Field("CrystalSlots", &ShopPromotionData::CrystalSlots, "crystalSlots")
            .Field("SlotsPurchaseHistory", &ShopPromotionData::SlotsPurchaseHistory, "slotsPurchaseHistory");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::ShopPromotionData)
