#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "promotions/BaseShopPromotionConfig.h"

namespace tobrins::promotions {

// A timed gem promotion: on sale from StartUtc (included) to EndUtc (excluded), server-clock Unix
// seconds, for players whose level number has reached MinGameLevel.
struct ShopPromotionConfig : BaseShopPromotionConfig {
    std::int32_t MinGameLevel = 0;
    std::int64_t StartUtc = 0;
    std::int64_t EndUtc = 0;

    friend bool operator==(const ShopPromotionConfig&, const ShopPromotionConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopPromotionConfig>& type) {
        type.Name("ShopPromotionConfig")
            .Base<BaseShopPromotionConfig>()
            .Field("MinGameLevel", &ShopPromotionConfig::MinGameLevel, "minGameLevel")
            .Field("StartUtc", &ShopPromotionConfig::StartUtc, "startUtc")
            .Field("EndUtc", &ShopPromotionConfig::EndUtc, "endUtc");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::ShopPromotionConfig)
