#pragma once

#include <cstdint>

namespace tobrins::shop {

// The shop's sections, which callers open the shop at. Never renumber.
enum class ShopCategoryType : std::int32_t {
    Default = 0,
    Gems = 1,
    Elixirs = 2,
    TimePotions = 3,
    Chests = 4,
    Promotions = 5,
    Jettons = 6,
    Crystals = 7,
};

}  // namespace tobrins::shop
