#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "config/PaymentCriteria.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// One variant of a gem promotion: the players it is for (every criterion must hold) and the gem
// and crystal slots it puts on sale, in shop order.
struct ShopPromotionSegmentConfig {
    std::vector<config::PaymentCriteria> Criteria;
    std::vector<std::string> Slots;
    std::vector<std::string> CrystalSlots;

    friend bool operator==(const ShopPromotionSegmentConfig&, const ShopPromotionSegmentConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopPromotionSegmentConfig>& type) {
        type.Name("ShopPromotionSegmentConfig")
            .Field("Criteria", &ShopPromotionSegmentConfig::Criteria, "paymentsCriteria")
            .Field("Slots", &ShopPromotionSegmentConfig::Slots, "slots")
            .Field("CrystalSlots", &ShopPromotionSegmentConfig::CrystalSlots, "crystalSlots");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::ShopPromotionSegmentConfig)
