#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// What a store product pays out; saved by number inside purchases in progress. Never renumber.
enum class ProductType : std::int32_t {
    Gem = 0,
    Promotion = 1,
    ConesPremium = 2,
    VipSubscription = 3,
    PiggyBank = 4,
    ChainPromotion = 5,
    Adventure = 6,
    Jetton = 7,
};

inline void Describe(platform::reflect::EnumBuilder<ProductType>& type) {
    type.Name("ProductType")
        .Value("Gem", ProductType::Gem)
        .Value("Promotion", ProductType::Promotion)
        .Value("ConesPremium", ProductType::ConesPremium)
        .Value("VipSubscription", ProductType::VipSubscription)
        .Value("PiggyBank", ProductType::PiggyBank)
        .Value("ChainPromotion", ProductType::ChainPromotion)
        .Value("Adventure", ProductType::Adventure)
        .Value("Jetton", ProductType::Jetton);
}

}  // namespace tobrins::common
