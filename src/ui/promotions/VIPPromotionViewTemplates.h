#pragma once

#include <string_view>

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::promotions {

// The default templates of the VIP offer's views, under the keys the offer views' table names for
// the kind Vip.
//
// The popup (placed in the offer popup): "Background", "Header", "Elixir", "Gem", "Buying" with
// "Variant1" and "Variant2" (each with "Price" and "Days"), "Info/Enable" with "TimeLeft" and
// "Length", "Close" and "Privacy" (with its "Label").
// The banner (the VIP offer in the shop and in the ad and income popups): "Background", "Header",
// "Elixir", "Gem" and "More" with its "Label".
class VIPPromotionViewTemplates {
public:
    static constexpr std::string_view PopupKey = "VIPSubscriptionPromotionPopup";
    static constexpr std::string_view BannerKey = "VIPSubscriptionPromotionBaner";

    static void BuildPopup(platform::engine::GameObject& root);
    static void BuildBanner(platform::engine::GameObject& root);

    // Both templates under their keys.
    static void Register(platform::engine::ViewTemplateRegistry& registry);
};

}  // namespace tobrins::ui::promotions
