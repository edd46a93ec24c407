#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "config/ShopGemConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// A gem pack that a promotion sells in place of a shop pack (OriginalSlotId), at most
// PurchaseLimit times; after that the shop pack is shown again.
struct ShopGemWithPromotionConfig : config::ShopGemConfig {
    std::int32_t PurchaseLimit = 0;
    std::int32_t BonusPercent = 0;
    std::string OriginalSlotId;

    friend bool operator==(const ShopGemWithPromotionConfig&, const ShopGemWithPromotionConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopGemWithPromotionConfig>& type) {
        type.Name("ShopGemWithPromotionConfig")
            .Base<config::ShopGemConfig>()
            .Field("PurchaseLimit", &ShopGemWithPromotionConfig::PurchaseLimit, "purchaseLimit")
            .Field("BonusPercent", &ShopGemWithPromotionConfig::BonusPercent, "bonusPercent")
            .Field("OriginalSlotId", &ShopGemWithPromotionConfig::OriginalSlotId, "originalSlotId");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::ShopGemWithPromotionConfig)
