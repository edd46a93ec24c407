#pragma once

#include "platform/reflect/EnumBuilder.h"
#include "shop/ShopCategoryType.h"

namespace tobrins::shop {

// The sections' names for the records that read a section (assets write it as its number). Apart
// from the enumeration so that its many users need not see the reflection.
inline void Describe(platform::reflect::EnumBuilder<ShopCategoryType>& type) {
    type.Name("ShopCategoryType")
        .Value("Default", ShopCategoryType::Default)
        .Value("Gems", ShopCategoryType::Gems)
        .Value("Elixirs", ShopCategoryType::Elixirs)
        .Value("TimePotions", ShopCategoryType::TimePotions)
        .Value("Chests", ShopCategoryType::Chests)
        .Value("Promotions", ShopCategoryType::Promotions)
        .Value("Jettons", ShopCategoryType::Jettons)
        .Value("Crystals", ShopCategoryType::Crystals);
}

}  // namespace tobrins::shop
