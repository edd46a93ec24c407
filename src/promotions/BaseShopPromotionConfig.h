#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// What every gem promotion of the shop has: its id (the key of its saved state), its header text
// and the segments it may be shown in, in the order they are tried.
struct BaseShopPromotionConfig {
    std::string Id;
    std::string LocaleKey;
    std::vector<std::string> Segments;

    friend bool operator==(const BaseShopPromotionConfig&, const BaseShopPromotionConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BaseShopPromotionConfig>& type) {
        type.Name("BaseShopPromotionConfig")
            .Field("Id", &BaseShopPromotionConfig::Id, "id")
            .Field("LocaleKey", &BaseShopPromotionConfig::LocaleKey, "localeKey")
            .Field("Segments", &BaseShopPromotionConfig::Segments, "segments");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::BaseShopPromotionConfig)
