#include "ui/promotions/PromotionViewTemplates.h"

#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "ui/promotions/ButtonWithText.h"
#include "ui/promotions/PromotionCardReward.h"
#include "ui/promotions/PromotionChestReward.h"
#include "ui/promotions/PromotionConfigurableView.h"
#include "ui/promotions/PromotionDoubleIncomeReward.h"
#include "ui/promotions/PromotionDoubleReward.h"
#include "ui/promotions/PromotionNoAdsReward.h"
#include "ui/promotions/PromotionNoAdsView.h"
#include "ui/promotions/PromotionRewardCellTemplates.h"
#include "ui/promotions/PromotionSingleReward.h"
#include "ui/promotions/PromotionTemporaryNoAdsView.h"
#include "ui/promotions/PromotionViewPriceButtonsGroup.h"

namespace tobrins::ui::promotions {
namespace {

using platform::engine::GameObject;

// The popup's offers are as wide as the strip below them; the shop's fit its column.
constexpr float kPopupWidth = 900.0f;
constexpr float kShopWidth = 860.0f;
constexpr float kOfferHeight = 380.0f;

GameObject& OfferPart(GameObject& parent, const char* name, float y, float width, float height) {
    GameObject& part = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(part);
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({0.0f, y});
    return part;
}

tobrins::common::UILocale& OfferLabel(GameObject& parent, const char* name, float y, float width,
                                      std::string token) {
    GameObject& label = OfferPart(parent, name, y, width, 48.0f);
    auto& text = label.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    auto& locale = label.AddComponent<tobrins::common::UILocale>();
    locale.Token = std::move(token);
    return locale;
}

ButtonWithText OfferPriceButton(GameObject& parent, const char* name, float x) {
    GameObject& object = OfferPart(parent, name, 0.0f, 260.0f, 90.0f);
    platform::ui::RectTransform::Of(object).SetAnchoredPosition({x, 0.0f});
    auto& image = object.AddComponent<platform::ui::Image>();
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetTargetGraphic(&image);
    return ButtonWithText(&button, &OfferLabel(object, "Label", 0.0f, 240.0f, "SimpleText"));
}

// The parts every configurable offer view has; the cells its rewards take come from the hidden
// templates.
PromotionConfigurableView::ConfigurableParts BuildOfferParts(GameObject& root, bool forShop,
                                                             SingleContentPromotionView::Parts& offerParts) {
    const float width = forShop ? kShopWidth : kPopupWidth;
    const float top = kOfferHeight / 2.0f;
    platform::ui::RectTransform::Of(root).SetSizeDelta({width, kOfferHeight});
    PromotionConfigurableView::ConfigurableParts parts;
    GameObject& background = root.CreateChild("Background");
    platform::ui::RectTransform::Of(background).StretchToParent();
    parts.Background = &background.AddComponent<platform::ui::Image>();
    parts.Background->SetRaycastTarget(false);
    offerParts.TitleLocale =
        &OfferLabel(root, "Title", top - 36.0f, width - 40.0f, "ConfigurablePromotion_Header");
    GameObject& bonus = OfferPart(root, "Bonus", top - 36.0f, 140.0f, 56.0f);
    platform::ui::RectTransform::Of(bonus).SetAnchoredPosition({width / 2.0f - 90.0f, top - 36.0f});
    bonus.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    parts.PromotionBonus = &bonus;
    parts.BonusText = &OfferLabel(bonus, "Text", 0.0f, 130.0f, "SimpleText");
    GameObject& rewards =
        OfferPart(root, "Rewards", 10.0f, width - 40.0f, PromotionRewardCellTemplates::CellSize);
    auto& row = rewards.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetSpacing(16.0f);
    row.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    parts.RewardRoot = &rewards;

    GameObject& buttons = OfferPart(root, "Buttons", -top + 60.0f, width - 40.0f, 90.0f);
    PromotionViewPriceButtonsGroup::Parts buttonParts;
    buttonParts.PriceButton = OfferPriceButton(buttons, "Price", -180.0f);
    buttonParts.TextOr =
        &OfferLabel(buttons, "Or", 0.0f, 80.0f, std::string(PromotionViewTemplates::OrKey)).Owner();
    buttonParts.GemPriceButton = OfferPriceButton(buttons, "GemPrice", 180.0f);
    auto& group = buttons.AddComponent<PromotionViewPriceButtonsGroup>();
    group.SetParts(buttonParts);
    offerParts.ButtonsGroup = &group;

    GameObject& templates = root.CreateChild("Templates");
    templates.SetActive(false);
    parts.SingleReward = &PromotionRewardCellTemplates::Single(templates, "Single");
    parts.DoubleTemplate = &PromotionRewardCellTemplates::Double(templates, "Double");
    parts.CardTemplate = &PromotionRewardCellTemplates::Card(templates, "Card");
    parts.ChestTemplate = &PromotionRewardCellTemplates::Chest(templates, "Chest");
    parts.NoAdsTemplate = &PromotionRewardCellTemplates::NoAds(templates, "NoAds");
    parts.TemporaryNoAdsTemplate = &PromotionRewardCellTemplates::NoAds(templates, "TemporaryNoAds");
    return parts;
}

template <typename View>
View& BuildOfferView(GameObject& root, bool forShop) {
    SingleContentPromotionView::Parts offerParts;
    const PromotionConfigurableView::ConfigurableParts parts = BuildOfferParts(root, forShop, offerParts);
    auto& view = root.AddComponent<View>();
    view.SetPromotionParts(offerParts);
    view.SetConfigurableParts(parts);
    return view;
}

}  // namespace

void PromotionViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    for (const bool forShop : {false, true}) {
        registry.Register(std::string(forShop ? ConfigurableShop : ConfigurablePopup),
                          [forShop](GameObject& root) { BuildConfigurable(root, forShop); });
        registry.Register(std::string(forShop ? NoAdsShop : NoAdsPopup),
                          [forShop](GameObject& root) { BuildNoAds(root, forShop); });
        registry.Register(std::string(forShop ? TemporaryNoAdsShop : TemporaryNoAdsPopup),
                          [forShop](GameObject& root) { BuildTemporaryNoAds(root, forShop); });
    }
}

void PromotionViewTemplates::BuildConfigurable(GameObject& root, bool forShop) {
    BuildOfferView<PromotionConfigurableView>(root, forShop);
}

void PromotionViewTemplates::BuildNoAds(GameObject& root, bool forShop) {
    BuildOfferView<PromotionNoAdsView>(root, forShop);
}

void PromotionViewTemplates::BuildTemporaryNoAds(GameObject& root, bool forShop) {
    auto& view = BuildOfferView<PromotionTemporaryNoAdsView>(root, forShop);
    // The break itself stands beside the other rewards, in a cell of its own.
    PromotionDoubleIncomeReward& income = PromotionRewardCellTemplates::DoubleIncome(root, "DoubleIncome");
    platform::ui::RectTransform::Of(income.Owner())
        .SetAnchoredPosition({-(forShop ? kShopWidth : kPopupWidth) / 2.0f + 110.0f, 10.0f});
    view.SetDoubleIncome(&income);
    if (GameObject* rewards = root.FindChild("Rewards"); rewards != nullptr) {
        auto& rect = platform::ui::RectTransform::Of(*rewards);
        rect.SetSizeDelta({rect.SizeDelta().x - 240.0f, rect.SizeDelta().y});
        rect.SetAnchoredPosition({120.0f, rect.AnchoredPosition().y});
    }
}

}  // namespace tobrins::ui::promotions
