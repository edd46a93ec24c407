#pragma once

#include <string_view>

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::promotions {

// The default templates of the offer views, for the offer popup and the shop. The offer views'
// table of the content names them by these keys.
//
// A single-content view: "Background", "Title", "Badge/Bonus", "Rewards" (the cells, in a grid),
// "Buttons" with "Price", "GemPrice" (each with its "Label") and "Or", and under the inactive
// "Templates" the cells "Single", "Double" ("A", "B"), "Card", "Chest", "NoAds" and
// "TemporaryNoAds". The temporary no-ads view adds "DoubleIncome/Time".
// The VIP popup: "Background", "Header", "Elixir", "Gem", "Buying" with "Variant1" and
// "Variant2" (each with "Price" and "Days"), "Info/Enable" with "TimeLeft" and "Length",
// "Close" and "Privacy". The VIP banner (the VIP offer in the shop and in the ad and income popups):
// "Background", "Header", "Elixir", "Gem" and "More" with its "Label".
class PromotionOfferViewTemplates {
public:
    static constexpr std::string_view ConfigurableKey = "PromotionConfigurableView";
    static constexpr std::string_view NoAdsKey = "PromotionNoAdsView";
    static constexpr std::string_view TemporaryNoAdsKey = "PromotionTemporaryNoAdsView";
    static constexpr std::string_view VipPopupKey = "VIPSubscriptionPromotionPopup";
    static constexpr std::string_view VipBannerKey = "VIPSubscriptionPromotionBaner";

    static void BuildConfigurable(platform::engine::GameObject& root);
    static void BuildNoAds(platform::engine::GameObject& root);
    static void BuildTemporaryNoAds(platform::engine::GameObject& root);
    static void BuildVipPopup(platform::engine::GameObject& root);
    static void BuildVipBanner(platform::engine::GameObject& root);

    // The five templates under their keys.
    static void Register(platform::engine::ViewTemplateRegistry& registry);
};

}  // namespace tobrins::ui::promotions
