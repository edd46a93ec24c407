#pragma once

#include <string_view>

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::promotions {

// The offer views the offer popup, the mega popup and the shop place, under the keys the offer views
// table names. Each view is a panel of kWidth by kHeight reference pixels:
//
//   Background, Title, PromotionBonus/BonusText, Rewards (the cells of a fill),
//   Templates (hidden cells: Single, Double, Card, Chest, NoAds, TemporaryNoAds),
//   Buttons (PriceButton, Or, GemPriceButton); the temporary no-ads view adds DoubleIncome.
//   The VIP view: Background, Header, CloseButton, Gifts (Elixir, Gem), Buying (Variant1, Variant2),
//   Info/Enable (TimeLeft, Length), PrivacyButton.
struct PromotionViewTemplates {
    static constexpr std::string_view ConfigurableTemplateKey = "PromotionConfigurableView";
    static constexpr std::string_view NoAdsTemplateKey = "PromotionNoAdsView";
    static constexpr std::string_view TemporaryNoAdsTemplateKey = "PromotionTemporaryNoAdsView";
    static constexpr std::string_view VipTemplateKey = "VIPSubscriptionPromotionPopup";

    static constexpr float kWidth = 900.0f;
    static constexpr float kHeight = 720.0f;

    static void Register(platform::engine::ViewTemplateRegistry& registry);

    static void BuildConfigurable(platform::engine::GameObject& root);
    static void BuildNoAds(platform::engine::GameObject& root);
    static void BuildTemporaryNoAds(platform::engine::GameObject& root);
    static void BuildVip(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::promotions
