#pragma once

#include <string_view>

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::promotions {

// The offer view templates the game builds, under the keys the offer views' table
// (PromotionViewsProvider) names: the configurable offer, ads off for good and a break from ads,
// each for the offer popup and for the shop.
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
    // The VIP offer in the offer popup: its two variants, or the running subscription.
    static constexpr std::string_view VipPopup = "PromotionVipPopupView";
    // The word between the two price buttons of an offer at both prices.
    static constexpr std::string_view OrKey = "Promotion_Or";
    // The VIP offer's texts: a length in days, the time left, the daily gifts and the privacy page.
    static constexpr std::string_view VipDaysKey = "VipPromotion_Days";
    static constexpr std::string_view VipTimeLeftKey = "VipPromotion_TimeLeft";
    static constexpr std::string_view VipDailyGemsKey = "VipPromotion_DailyGems";
    static constexpr std::string_view VipDailyElixirKey = "VipPromotion_DailyElixir";
    static constexpr std::string_view VipPrivacyKey = "VipPromotion_PrivacyPolicy";

    static void Register(platform::engine::ViewTemplateRegistry& registry);

    static void BuildConfigurable(platform::engine::GameObject& root, bool forShop);
    static void BuildNoAds(platform::engine::GameObject& root, bool forShop);
    static void BuildTemporaryNoAds(platform::engine::GameObject& root, bool forShop);
    //   Background, Header, Gems, Elixir, Buying (Variant1, Variant2: Price, Days),
    //   Info/Enable (TimeLeft, Length), Close, Privacy
    static void BuildVip(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::promotions
