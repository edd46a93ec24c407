/*
 * Builds and fills the shop cell of a gem pack. Build lays out the child objects by name, and Bind
 * later finds them by the same names, so a renamed part must change in both. SetValue then pushes
 * one ViewData into the parts, and the promotion kind decides which bonus marks are active.
 * Lookups happen at first use, through SetValue or Button, so the view can be filled before
 * anything else has touched it.
 */
#include "ui/window/shop/ShopGemItemViewProvider.h"

#include "common/UILocale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/shop/ShopItemParts.h"

namespace tobrins::ui::window::shop {

ShopGemItemViewProvider& ShopGemItemViewProvider::Build(platform::engine::GameObject& parent,
                                                        const char* name) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = ShopItemParts::NamedCell(parent, name);
    // Covers the whole 300 by 400 cell, button included, so it takes no raycasts that could catch
    // presses meant for the button. It starts hidden until SetValue gets a deferred value.
    parts::Child(root, "Deferred", {0.0f, 0.0f}, {ShopItemParts::CellWidth, ShopItemParts::CellHeight})
        .AddComponent<platform::ui::Image>()
        .SetRaycastTarget(false);
    root.FindChild("Deferred")->SetActive(false);
    ShopItemParts::LocaleText(root, "BonusAmount", "ShopItem_BonusAmount", -60.0f, 44.0f);
    ShopItemParts::LocaleText(root, "AvailableText", "SimpleText", 110.0f, 40.0f);
    platform::engine::GameObject& bonus = parts::Child(root, "Bonus", {100.0f, 150.0f}, {110.0f, 60.0f});
    bonus.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    ShopItemParts::LocaleText(bonus, "Text", "ShopItem_BonusPercent", 0.0f, 56.0f);
    platform::engine::GameObject& welcome = parts::Child(root, "Welcome", {0.0f, 110.0f}, {260.0f, 50.0f});
    welcome.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    ShopItemParts::LocaleText(welcome, "Amount", "ShopItem_WelcomeBonus", 0.0f, 46.0f);
    return root.AddComponent<ShopGemItemViewProvider>();
}

// The copy starts unbound and with an empty value, so it looks up the parts of its own object
// instead of holding references to the template's.
std::unique_ptr<platform::engine::Behaviour> ShopGemItemViewProvider::Clone() const {
    return std::make_unique<ShopGemItemViewProvider>();
}

void ShopGemItemViewProvider::Bind() const {
    if (bound_) {
        return;
    }
    // Set before the lookups and not reset, so a part missing at this point is not searched for
    // again.
    bound_ = true;
    namespace parts = common::parts;
    using tobrins::common::UILocale;
    platform::engine::GameObject& owner = Owner();
    parts_.Bind(Owner());
    deferred_ = parts::ObjectAt(owner, "Deferred");
    bonusAmount_ = parts::ComponentAt<UILocale>(owner, "BonusAmount");
    availableText_ = parts::ComponentAt<UILocale>(owner, "AvailableText");
    bonusRoot_ = parts::ObjectAt(owner, "Bonus");
    bonusText_ = parts::ComponentAt<UILocale>(owner, "Bonus/Text");
    welcomeRoot_ = parts::ObjectAt(owner, "Welcome");
    welcomeAmount_ = parts::ComponentAt<UILocale>(owner, "Welcome/Amount");
}

platform::ui::Button* ShopGemItemViewProvider::Button() const {
    Bind();
    return parts_.button.Get();
}

platform::reactive::Observable<platform::reactive::Unit> ShopGemItemViewProvider::ClickStream() const {
    return ShopItemParts::Clicks(Button());
}

// With Max 5 and Current 2 this gives "3/5". IsUnlimited is tested first, so the counts don't
// matter then.
std::string ShopGemItemViewProvider::AvailableText(const std::optional<AvailableData>& available) {
    if (available.has_value() && available->IsUnlimited) {
        return "\u221E";
    }
    const std::string left = available.has_value() ? std::to_string(available->Max - available->Current) : "";
    const std::string max = available.has_value() ? std::to_string(available->Max) : "";
    return left + "/" + max;
}

void ShopGemItemViewProvider::SetValue(const ViewData& value) {
    Bind();
    value_ = value;
    using PromotionType = ViewData::PromotionType;
    common::parts::SetActive(deferred_, value.IsDeferred);
    // Fill skips a missing title, portrait or price, so the refs can be passed on unchecked.
    ShopItemParts::Fill(parts_.title.Get(), parts_.portrait.Get(), parts_.price.Get(), value);
    const bool isShopPromotion = value.Promotion == PromotionType::ShopPromotion;
    if (auto* available = availableText_.Get()) {
        available->Owner().SetActive(isShopPromotion);
        // Params are written only while the label shows; a hidden one keeps its old text until the
        // next promotion overwrites it.
        if (isShopPromotion) {
            available->SetParams({AvailableText(value.Available)});
        }
    }
    common::parts::SetActive(bonusRoot_, isShopPromotion);
    if (auto* bonus = bonusText_.Get(); bonus != nullptr && isShopPromotion) {
        bonus->SetParams({value.BonusPercent});
    }
    if (auto* amount = bonusAmount_.Get()) {
        // Depends on the amount alone, not on the promotion kind: 0 hides the label, 50 shows "50"
        // with or without a promotion.
        amount->Owner().SetActive(value.BonusAmount > 0);
        if (value.BonusAmount > 0) {
            amount->SetParams({std::to_string(value.BonusAmount)});
        }
    }
    const bool isWelcome = value.Promotion == PromotionType::WelcomeBonus;
    common::parts::SetActive(welcomeRoot_, isWelcome);
    if (auto* welcome = welcomeAmount_.Get(); welcome != nullptr && isWelcome) {
        // The welcome mark takes the same BonusAmount as the label above, not a value of its own.
        welcome->SetParams({std::to_string(value.BonusAmount)});
    }
}

}  // namespace tobrins::ui::window::shop
