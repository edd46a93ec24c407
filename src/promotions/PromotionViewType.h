#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// Which offer view shows a content. Configs write it as a number; there is no member 0.
enum class PromotionViewType : std::int32_t {
    NoAds = 1,
    Configurable = 2,
    TemporaryNoAds = 3,
    Vip = 4,
};

inline void Describe(platform::reflect::EnumBuilder<PromotionViewType>& type) {
    type.Name("PromotionViewType")
        .Value("NoAds", PromotionViewType::NoAds)
        .Value("Configurable", PromotionViewType::Configurable)
        .Value("TemporaryNoAds", PromotionViewType::TemporaryNoAds)
        .Value("Vip", PromotionViewType::Vip);
}

}  // namespace tobrins::promotions
