/*
 * Maps shop category kinds to locale and sprite keys. CategoryTitle builds on TitleKey and turns
 * its key into text in the current locale, while CategorySpriteKey answers on its own.
 */
#include "ui/window/shop/ShopCategoryNames.h"

#include "common/Locale.h"
#include "common/UILocale.h"

namespace tobrins::ui::window::shop {

using tobrins::shop::ShopCategoryType;

// The returned views point at string literals, which last for the whole program.
std::string_view ShopCategoryNames::TitleKey(ShopCategoryType type) {
    switch (type) {
        case ShopCategoryType::Gems:
            return "ShopWindowGemsCategory";
        case ShopCategoryType::Elixirs:
            return "ShopWindowMagicDustCategory";
        case ShopCategoryType::TimePotions:
            return "ShopWindowTimeCategory";
        case ShopCategoryType::Chests:
            return "ShopWindowChestsCategory";
        case ShopCategoryType::Promotions:
            return "ShopWindowOffersCategory";
        case ShopCategoryType::Crystals:
            return "tooltip_crystal_name";
        // These kinds have no title: the empty key makes CategoryTitle return an empty string
        // without a locale lookup.
        case ShopCategoryType::Default:
        case ShopCategoryType::Jettons:
            break;
    }
    return {};
}

std::string ShopCategoryNames::CategoryTitle(ShopCategoryType type) {
    const std::string_view key = TitleKey(type);
    if (key.empty()) {
        return {};
    }
    const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
    // With no current locale the key itself is returned, for example ShopWindowGemsCategory for
    // gems.
    return locale != nullptr ? locale->GetLocale(key) : std::string(key);
}

std::string_view ShopCategoryNames::CategorySpriteKey(ShopCategoryType type) {
    switch (type) {
        case ShopCategoryType::Elixirs:
            return "shop_category_sprite_elixirs";
        case ShopCategoryType::TimePotions:
            return "shop_category_sprite_time_potion";
        case ShopCategoryType::Chests:
            return "shop_category_sprite_chests";
        case ShopCategoryType::Promotions:
            return "shop_category_sprite_promotions";
        // Unlike titles, pictures have a fallback: these kinds, and a value outside the enum, get
        // the gems picture, so the result is not empty.
        case ShopCategoryType::Gems:
        case ShopCategoryType::Crystals:
        case ShopCategoryType::Default:
        case ShopCategoryType::Jettons:
            break;
    }
    return "shop_category_sprite_gems";
}

}  // namespace tobrins::ui::window::shop
