#pragma once

#include <string_view>

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::promotions {

// The default template of the VIP offer's banner (the popup's is with the other offer views, in
// PromotionViewTemplates).
//
// The banner (the VIP offer in the shop and in the ad and income popups): "Background", "Header",
// "Elixir", "Gem" and "More" with its "Label".
class VIPPromotionViewTemplates {
public:
    static constexpr std::string_view BannerTemplateKey = "VIPSubscriptionPromotionBaner";

    static void BuildBanner(platform::engine::GameObject& root);

    // The banner under its key (the popup's template is with the other offer views').
    static void Register(platform::engine::ViewTemplateRegistry& registry);
};

}  // namespace tobrins::ui::promotions
