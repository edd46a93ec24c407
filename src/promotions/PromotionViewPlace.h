#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// Where an offer view is shown: in the shop window's offers or in the offer popup.
enum class PromotionViewPlace : std::int32_t {
    Shop = 0,
    Popup = 1,
};

inline void Describe(platform::reflect::EnumBuilder<PromotionViewPlace>& type) {
    type.Name("PromotionViewPlace")
        .Value("Shop", PromotionViewPlace::Shop)
        .Value("Popup", PromotionViewPlace::Popup);
}

}  // namespace tobrins::promotions
