#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// How an offer is paid. Configs write it by name; never renumber.
enum class PriceType : std::int32_t {
    // A store purchase for real money.
    Real = 0,
    Gems = 1,
    Both = 2,
    Free = 3,
};

inline void Describe(platform::reflect::EnumBuilder<PriceType>& type) {
    type.Name("PriceType")
        .Value("Real", PriceType::Real)
        .Value("Gems", PriceType::Gems)
        .Value("Both", PriceType::Both)
        .Value("Free", PriceType::Free)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::promotions
