#pragma once

#include <string_view>

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::promotions {

// The offer view templates the game builds, under the keys the offer views' table
// (PromotionViewsProvider) names: the configurable offer, ads off for good and a break from ads,
// each for the offer popup and for the shop. The VIP offer's are VIPPromotionViewTemplates.
//
//   Background, Title, Bonus (badge with "Text"), Rewards (the cells, in a row),
//   Buttons ("Price", "Or", "GemPrice"), Templates (hidden cell templates)
struct PromotionViewTemplates {
    static constexpr std::string_view ConfigurablePopup = "PromotionConfigurablePopupView";
    static constexpr std::string_view ConfigurableShop = "PromotionConfigurableShopView";
    static constexpr std::string_view NoAdsPopup = "PromotionNoAdsPopupView";
    static constexpr std::string_view NoAdsShop = "PromotionNoAdsShopView";
    static constexpr std::string_view TemporaryNoAdsPopup = "PromotionTemporaryNoAdsPopupView";
    static constexpr std::string_view TemporaryNoAdsShop = "PromotionTemporaryNoAdsShopView";
    // The word between the two price buttons of an offer at both prices.
    static constexpr std::string_view OrKey = "Promotion_Or";

    static void Register(platform::engine::ViewTemplateRegistry& registry);

    static void BuildConfigurable(platform::engine::GameObject& root, bool forShop);
    static void BuildNoAds(platform::engine::GameObject& root, bool forShop);
    static void BuildTemporaryNoAds(platform::engine::GameObject& root, bool forShop);
};

}  // namespace tobrins::ui::promotions
