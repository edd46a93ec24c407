#pragma once

#include <string>
#include <string_view>

#include "shop/ShopCategoryType.h"

namespace tobrins::ui::window::shop {

// How the shop presents its categories: the title's locale key and the title image's sprite.
class ShopCategoryNames {
public:
    // Empty for a category without a title (Default, Jettons).
    static std::string_view TitleKey(tobrins::shop::ShopCategoryType type);
    // The title's text in the current language; empty without a title key.
    static std::string CategoryTitle(tobrins::shop::ShopCategoryType type);
    static std::string_view CategorySpriteKey(tobrins::shop::ShopCategoryType type);
};

}  // namespace tobrins::ui::window::shop
