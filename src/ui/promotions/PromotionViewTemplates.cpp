/*
 * Builds the offer views in code: each builder fills a given root with its widgets, then adds the
 * view component and hands it pointers to those parts. Register ties the four builders to their
 * template keys. The configurable, no-ads and temporary no-ads views share BuildOffer and differ
 * in title, row height and, for the last, an extra cell; the VIP popup is laid out on its own.
 * Positions are counted from the centre of the parent, so a negative y lies below it.
 */
#include "ui/promotions/PromotionViewTemplates.h"

#include <string>
#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/promotions/ButtonWithText.h"
#include "ui/promotions/EnableVIPView.h"
#include "ui/promotions/PromotionConfigurableView.h"
#include "ui/promotions/PromotionDoubleIncomeReward.h"
#include "ui/promotions/PromotionNoAdsView.h"
#include "ui/promotions/PromotionRewardCellTemplates.h"
#include "ui/promotions/PromotionTemporaryNoAdsView.h"
#include "ui/promotions/PromotionViewPriceButtonsGroup.h"
#include "ui/promotions/VIPButton.h"
#include "ui/promotions/VIPSubscriptionPromotionPopup.h"

namespace tobrins::ui::promotions {
namespace {

using platform::engine::GameObject;
using platform::ui::RectTransform;
using platform::ui::Vector2;
using ui::common::parts::Child;

// Four cells and the gaps between them fill the rewards row; an offer of more than three resources
// pairs them two to a cell.
constexpr float kCellSide = 200.0f;
constexpr float kCellSpacing = 20.0f;
// Four cells of 200 and three gaps of 20 make 860, a width the button row and several texts reuse.
constexpr float kRowWidth = 4.0f * kCellSide + 3.0f * kCellSpacing;
// Half the height is the top edge seen from the centre: kTop - 55 lies 55 below the top, and -kTop
// + 90 lies 90 above the bottom.
constexpr float kTop = PromotionViewTemplates::kHeight / 2.0f;
// The configurable view writes its title with the time left; the no-ads views count nothing down and
// keep the template's.
constexpr const char* kTimedTitleToken = "SimpleText";
constexpr const char* kNoAdsTitleToken = "NoAdsBanner_PermanentTitle";
constexpr const char* kTemporaryNoAdsTitleToken = "PromotionView_TemporaryNoAdsTitle";

tobrins::common::UILocale& OfferText(GameObject& parent, const char* name, std::string token,
                                     Vector2 position, Vector2 size) {
    GameObject& label = Child(parent, name, position, size);
    // Ignores raycasts, so a label lying on a button lets the press through to it.
    label.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = label.AddComponent<tobrins::common::UILocale>();
    locale.Token = std::move(token);
    return locale;
}

platform::ui::Button& OfferButton(GameObject& parent, const char* name, Vector2 position, Vector2 size,
                                  const char* sprite) {
    GameObject& object = Child(parent, name, position, size);
    auto& background = object.AddComponent<platform::ui::Image>();
    ui::common::ImageExtensions::SetSpriteByName(background, sprite);
    background.SetType(platform::ui::ImageType::Sliced);
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetTargetGraphic(&background);
    return button;
}

// The panel of the view, its picture the offer's own once filled.
platform::ui::Image& OfferPanel(GameObject& root) {
    RectTransform::Of(root).SetSizeDelta({PromotionViewTemplates::kWidth, PromotionViewTemplates::kHeight});
    RectTransform::Of(root).SetAnchoredPosition({0.0f, 140.0f});
    GameObject& background = root.CreateChild("Background");
    RectTransform::Of(background).StretchToParent();
    auto& image = background.AddComponent<platform::ui::Image>();
    // Dark, so the view's light texts read on it, until an offer brings a background of its own.
    ui::common::ImageExtensions::SetSpriteByName(image, "ui.panel.slot");
    image.SetType(platform::ui::ImageType::Sliced);
    image.SetRaycastTarget(false);
    return image;
}

ButtonWithText OfferPriceButton(GameObject& group, const char* name, const char* sprite) {
    platform::ui::Button& button = OfferButton(group, name, {0.0f, 0.0f}, {320.0f, 110.0f}, sprite);
    tobrins::common::UILocale& label =
        OfferText(button.Owner(), "Label", "SimpleText", {0.0f, 0.0f}, {290.0f, 80.0f});
    return ButtonWithText(&button, &label);
}

// The price button alone, or both prices with the word between them, centred in a row.
PromotionViewPriceButtonsGroup& PriceButtons(GameObject& root, float y) {
    GameObject& group = Child(root, "Buttons", {0.0f, y}, {kRowWidth, 110.0f});
    auto& row = group.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetSpacing(24.0f);
    row.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    PromotionViewPriceButtonsGroup::Parts parts;
    // The row places its children in the order they are created, so the word has to be made
    // between the two buttons. With both prices shown the widths are 320, 90 and 320 with two gaps
    // of 24, in all 778 of the 860 available.
    parts.PriceButton = OfferPriceButton(group, "PriceButton", "ui.button.green");
    tobrins::common::UILocale& word =
        OfferText(group, "Or", "PromotionView_Or", {0.0f, 0.0f}, {90.0f, 60.0f});
    parts.TextOr = &word.Owner();
    parts.GemPriceButton = OfferPriceButton(group, "GemPriceButton", "ui.button.blue");
    auto& buttons = group.AddComponent<PromotionViewPriceButtonsGroup>();
    buttons.SetParts(parts);
    // Starts with no price showing. The word is updated after the buttons are hidden, because
    // UpdateTextOr reads their state; the other way round it could stay visible.
    buttons.HideAllButtons();
    buttons.UpdateTextOr();
    return buttons;
}

// Everything a configurable view and the two no-ads views share; the rewards row sits at rowY.
template <typename View>
View& BuildOffer(GameObject& root, float rowY, const char* titleToken) {
    platform::ui::Image& background = OfferPanel(root);
    tobrins::common::UILocale& title =
        OfferText(root, "Title", titleToken, {0.0f, kTop - 55.0f}, {kRowWidth - 80.0f, 70.0f});

    // The title covers 20 to 90 below the top edge, the badge 95 to 165, so they do not touch. At
    // x -330 and 200 wide the badge begins at -430, level with the left end of the 860 row.
    GameObject& badge = Child(root, "PromotionBonus", {-330.0f, kTop - 130.0f}, {200.0f, 70.0f});
    auto& badgeImage = badge.AddComponent<platform::ui::Image>();
    ui::common::ImageExtensions::SetSpriteByName(badgeImage, "ui.button.yellow");
    badgeImage.SetType(platform::ui::ImageType::Sliced);
    badgeImage.SetRaycastTarget(false);
    tobrins::common::UILocale& bonus =
        OfferText(badge, "BonusText", "PromotionView_Bonus", {0.0f, 0.0f}, {180.0f, 56.0f});

    GameObject& rewards = Child(root, "Rewards", {0.0f, rowY}, {kRowWidth, kCellSide});
    auto& row = rewards.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetSpacing(kCellSpacing);
    row.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);

    GameObject& templates = root.CreateChild("Templates");
    // The inactive parent hides the cell templates whatever their own state; copies go under the
    // rewards row, outside it, and so can be seen.
    templates.SetActive(false);
    PromotionConfigurableView::ConfigurableParts parts;
    parts.BonusText = &bonus;
    parts.PromotionBonus = &badge;
    parts.RewardRoot = &rewards;
    parts.Background = &background;
    parts.SingleReward = &PromotionRewardCellTemplates::BuildSingle(templates, "Single", kCellSide);
    parts.DoubleTemplate = &PromotionRewardCellTemplates::BuildDouble(templates, "Double", kCellSide);
    parts.CardTemplate =
        &PromotionRewardCellTemplates::BuildCard(templates, "Card", kCellSide, "PromotionView.Card");
    parts.ChestTemplate = &PromotionRewardCellTemplates::BuildChest(templates, "Chest", kCellSide);
    // Both no-ads cells come from one builder; the flag is true for the permanent kind and false
    // for the temporary one.
    parts.NoAdsTemplate = &PromotionRewardCellTemplates::BuildNoAds(templates, "NoAds", kCellSide, true);
    parts.TemporaryNoAdsTemplate =
        &PromotionRewardCellTemplates::BuildNoAds(templates, "TemporaryNoAds", kCellSide, false);

    PromotionViewPriceButtonsGroup& buttons = PriceButtons(root, -kTop + 90.0f);
    // The component goes on last, when every part it is given already exists. View has to accept
    // both sets of parts below.
    auto& view = root.AddComponent<View>();
    view.SetPromotionParts({&title, nullptr, &buttons});
    view.SetConfigurableParts(parts);
    return view;
}

VIPButton& VariantButton(GameObject& parent, const char* name, float x) {
    // At x -215 and 215 the two 400-wide variants run from -415 to -15 and from 15 to 415, leaving
    // a gap of 30.
    platform::ui::Button& button = OfferButton(parent, name, {x, 0.0f}, {400.0f, 240.0f}, "ui.button.green");
    VIPButton::Parts parts;
    parts.Button = &button;
    parts.Duration = &OfferText(button.Owner(), "Days", "VipPopup_Days", {0.0f, 55.0f}, {360.0f, 80.0f});
    parts.Price = &OfferText(button.Owner(), "Price", "SimpleText", {0.0f, -60.0f}, {360.0f, 70.0f});
    auto& variant = button.Owner().AddComponent<VIPButton>();
    variant.SetParts(parts);
    return variant;
}

// The amount label alone is returned, for the popup to fill in; the icon is set here and not
// handed on.
tobrins::common::UILocale& Gift(GameObject& gifts, const char* name, float x, const char* icon) {
    GameObject& gift = Child(gifts, name, {x, 0.0f}, {400.0f, 200.0f});
    auto& picture = Child(gift, "Icon", {0.0f, 40.0f}, {110.0f, 110.0f}).AddComponent<platform::ui::Image>();
    picture.SetRaycastTarget(false);
    ui::common::ImageExtensions::SetSpriteByName(picture, icon);
    return OfferText(gift, "Amount", "VipNoAdsBanner_EveryDayText", {0.0f, -60.0f}, {380.0f, 60.0f});
}

}  // namespace

void PromotionViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    // Passes the functions themselves, so no view is built at this point. Each one takes the root
    // to fill, and a new template needs a line here as well as its key.
    registry.Register(std::string(ConfigurableTemplateKey), &PromotionViewTemplates::BuildConfigurable);
    registry.Register(std::string(NoAdsTemplateKey), &PromotionViewTemplates::BuildNoAds);
    registry.Register(std::string(TemporaryNoAdsTemplateKey), &PromotionViewTemplates::BuildTemporaryNoAds);
    registry.Register(std::string(VipTemplateKey), &PromotionViewTemplates::BuildVip);
}

void PromotionViewTemplates::BuildConfigurable(GameObject& root) {
    // At y 40 the 200-high row covers 140 down to -60.
    BuildOffer<PromotionConfigurableView>(root, 40.0f, kTimedTitleToken);
}

void PromotionViewTemplates::BuildNoAds(GameObject& root) {
    BuildOffer<PromotionNoAdsView>(root, 40.0f, kNoAdsTitleToken);
}

void PromotionViewTemplates::BuildTemporaryNoAds(GameObject& root) {
    // The break and the doubled income take a row of their own under the other rewards.
    auto& view = BuildOffer<PromotionTemporaryNoAdsView>(root, 90.0f, kTemporaryNoAdsTitleToken);
    // Raising the row to 90 puts its lower edge at -10; this cell, 100 high and centred at -110,
    // covers -60 to -160 and so leaves 50 between them.
    PromotionDoubleIncomeReward& income =
        PromotionRewardCellTemplates::BuildDoubleIncome(root, "DoubleIncome", kRowWidth - 100.0f, 100.0f);
    RectTransform::Of(income.Owner()).SetAnchoredPosition({0.0f, -110.0f});
    // Starts hidden. BuildOffer knows nothing of this cell, so SetDoubleIncome is what connects
    // it; without that call Fill skips the break's cell and passes on the other rewards alone.
    income.Owner().SetActive(false);
    view.SetDoubleIncome(&income);
}

void PromotionViewTemplates::BuildVip(GameObject& root) {
    platform::ui::Image& background = OfferPanel(root);
    tobrins::common::UILocale& header =
        OfferText(root, "Header", "SimpleText", {0.0f, kTop - 55.0f}, {kRowWidth - 160.0f, 70.0f});
    // The offer popup's own close and later buttons give way to this one.
    GameObject& close = Child(root, "CloseButton", {kWidth / 2.0f - 50.0f, kTop - 50.0f}, {64.0f, 64.0f});
    auto& closeImage = close.AddComponent<platform::ui::Image>();
    auto& closeButton = close.AddComponent<platform::ui::Button>();
    closeButton.SetTargetGraphic(&closeImage);

    OfferText(root, "NoAdsText", "VipPopup_NoAds", {0.0f, kTop - 120.0f}, {kRowWidth, 60.0f});
    GameObject& gifts = Child(root, "Gifts", {0.0f, 90.0f}, {kRowWidth, 200.0f});
    VIPSubscriptionPromotionView::VipParts vipParts;
    vipParts.ElixirLocale = &Gift(gifts, "Elixir", -215.0f, "resource_elixir");
    vipParts.GemLocale = &Gift(gifts, "Gem", 215.0f, "resource_ruby");

    GameObject& buying = Child(root, "Buying", {0.0f, -150.0f}, {kRowWidth, 260.0f});
    GameObject& info = Child(root, "Info", {0.0f, -150.0f}, {kRowWidth, 260.0f});
    // Buying and info take the same place, so one of them has to be off; a new popup starts on the
    // buying side.
    info.SetActive(false);
    GameObject& enable = Child(info, "Enable", {0.0f, 0.0f}, {kRowWidth, 260.0f});
    // Lives under the hidden info field; it is given its parts while inactive and shows up with
    // that field.
    auto& enableView = enable.AddComponent<EnableVIPView>();
    enableView.SetParts(
        {&OfferText(enable, "TimeLeft", "VipPopup_TimeLeft", {0.0f, 50.0f}, {kRowWidth, 70.0f}),
         &OfferText(enable, "Length", "VipPopup_Length", {0.0f, -50.0f}, {kRowWidth, 60.0f})});

    platform::ui::Button& privacy =
        OfferButton(root, "PrivacyButton", {0.0f, -kTop + 45.0f}, {420.0f, 70.0f}, "ui.button.grey");
    OfferText(privacy.Owner(), "Label", "SettingsPopup_PrivacyPolicy", {0.0f, 0.0f}, {400.0f, 56.0f});

    VIPSubscriptionPromotionPopup::PopupParts parts;
    parts.BuyingField = &buying;
    parts.SubcriptionInfo = &info;
    parts.VipVariant1Button = &VariantButton(buying, "Variant1", -215.0f);
    parts.VipVariant2Button = &VariantButton(buying, "Variant2", 215.0f);
    parts.EnableView = &enableView;
    parts.CloseButton = &closeButton;
    parts.PrivacyPolicyButton = &privacy;
    // Added after the whole tree is built. Its parts arrive in three lots, background and header,
    // the gift labels, then fields and buttons, and the popup has them all after the third.
    auto& popup = root.AddComponent<VIPSubscriptionPromotionPopup>();
    popup.SetMultyContentParts({&background, &header});
    popup.SetVipParts(vipParts);
    popup.SetPopupParts(parts);
}

}  // namespace tobrins::ui::promotions
