/*
 * Builds the object trees of the offer views in code and registers a builder for each under its
 * key. The three single-content offers share BuildSingleContent, which takes the view component as
 * its template argument; the temporary no-ads builder then adds an income line to the result. The
 * VIP popup and the VIP banner have trees of their own. In each tree the children come first,
 * pointers to them are gathered into parts, and the view component added to the root receives
 * those parts through its setters.
 */
#include "ui/promotions/PromotionOfferViewTemplates.h"

#include <string>
#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/promotions/ButtonWithText.h"
#include "ui/promotions/EnableVIPView.h"
#include "ui/promotions/PromotionCardReward.h"
#include "ui/promotions/PromotionChestReward.h"
#include "ui/promotions/PromotionConfigurableView.h"
#include "ui/promotions/PromotionDoubleIncomeReward.h"
#include "ui/promotions/PromotionDoubleReward.h"
#include "ui/promotions/PromotionNoAdsReward.h"
#include "ui/promotions/PromotionNoAdsView.h"
#include "ui/promotions/PromotionSingleReward.h"
#include "ui/promotions/PromotionTemporaryNoAdsView.h"
#include "ui/promotions/PromotionViewPriceButtonsGroup.h"
#include "ui/promotions/VIPButton.h"
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"
#include "ui/promotions/VIPSubscriptionPromotionPopup.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardProviderTemplate.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::promotions {

using platform::engine::GameObject;
namespace parts = window::portrait::parts;

namespace {

constexpr platform::ui::Vector2 OfferSize{640.0f, 820.0f};
// The reward grid and the cell templates share this size, so the offsets inside a template fit the
// slot that the grid gives its copy. Change the offsets below along with it.
constexpr platform::ui::Vector2 CellSize{150.0f, 170.0f};

// The token defaults to "SimpleText", the one whose parameter is ready-made text, for labels that
// are filled later. A label with fixed wording passes its own token, as the privacy label of the
// VIP popup does.
tobrins::common::UILocale& OfferLabel(GameObject& parent, const char* name, platform::ui::Vector2 position,
                                      platform::ui::Vector2 size, std::string token = "SimpleText") {
    return parts::Label(parts::Part(parent, name, position, size), std::move(token));
}

// The label is a child of the button object and slightly smaller than it: 240 by 80 inside 260 by
// 96 leaves 10 at each side and 8 above and below. The returned value is made from pointers to
// both, which belong to the tree under the parent.
ButtonWithText OfferButton(GameObject& parent, const char* name, float x, float y) {
    GameObject& object = parts::Part(parent, name, {x, y}, {260.0f, 96.0f});
    platform::ui::Button& button = parts::ButtonOn(object);
    return ButtonWithText(&button, &OfferLabel(object, "Label", {0.0f, 0.0f}, {240.0f, 80.0f}));
}

// The size is a parameter because the same cell is used at full width for one reward and at 72
// wide for each half of a pair. The label widths follow it.
PromotionSingleReward& SingleCell(GameObject& parent, const char* name, platform::ui::Vector2 position,
                                  platform::ui::Vector2 size) {
    GameObject& cell = parts::Part(parent, name, position, size);
    PromotionSingleReward::Parts cellParts;
    cellParts.Background = &parts::Picture(cell);
    cellParts.Image = &parts::Picture(parts::Part(cell, "Image", {0.0f, 20.0f}, {96.0f, 96.0f}));
    cellParts.Amount = &OfferLabel(cell, "Amount", {0.0f, -60.0f}, {size.x, 40.0f});
    // The count hangs under a holder of its own, and the component gets both, so switching the
    // holder off takes the count with it and leaves the amount alone.
    GameObject& holder = parts::Part(cell, "CountHolder", {0.0f, 70.0f}, {size.x, 32.0f});
    cellParts.CountHolder = &holder;
    cellParts.Count = &OfferLabel(holder, "Count", {0.0f, 0.0f}, {size.x, 32.0f});
    auto& single = cell.AddComponent<PromotionSingleReward>();
    single.SetParts(cellParts);
    return single;
}

// The price buttons, the offer's title, bonus badge, background and reward cells of a
// single-content view, and its cell templates.
template <typename View>
View& BuildSingleContent(GameObject& root) {
    platform::ui::RectTransform::Of(root).SetSizeDelta(OfferSize);
    platform::ui::Image& background =
        parts::Picture(parts::Part(root, "Background", {0.0f, 0.0f}, OfferSize));
    tobrins::common::UILocale& title = OfferLabel(root, "Title", {0.0f, 350.0f}, {600.0f, 70.0f});
    // The bonus label is a child of the badge, so hiding the badge hides its picture and text
    // together. PromotionNoAdsView relies on this when the offer has no bonus text.
    GameObject& badge = parts::Part(root, "Badge", {230.0f, 270.0f}, {160.0f, 70.0f});
    parts::Picture(badge);
    tobrins::common::UILocale& bonus = OfferLabel(badge, "Bonus", {0.0f, 0.0f}, {150.0f, 60.0f});
    GameObject& rewards = parts::Part(root, "Rewards", {0.0f, 40.0f}, {620.0f, 360.0f});
    auto& grid = rewards.AddComponent<platform::ui::GridLayoutGroup>();
    grid.SetCellSize(CellSize);
    grid.SetSpacing({8.0f, 8.0f});
    grid.SetConstraint(platform::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // With four columns, cells five to eight go in a second row. Two rows of 170 and a gap of 8
    // take 348 of the 360 that "Rewards" is high; a ninth cell would start a third row beyond it.
    grid.SetConstraintCount(4);

    GameObject& buttons = parts::Part(root, "Buttons", {0.0f, -320.0f}, {600.0f, 110.0f});
    PromotionViewPriceButtonsGroup::Parts buttonParts;
    // The buttons are 260 wide with centres at -150 and 150, so they span -280 to -20 and 20 to
    // 280. The gap of 40 between them is exactly the width of "Or"; moving or widening a button
    // means adjusting that too.
    buttonParts.PriceButton = OfferButton(buttons, "Price", -150.0f, 0.0f);
    buttonParts.GemPriceButton = OfferButton(buttons, "GemPrice", 150.0f, 0.0f);
    GameObject& textOr = parts::Part(buttons, "Or", {0.0f, 0.0f}, {40.0f, 40.0f});
    parts::Label(textOr, "PromotionView_Or");
    auto& group = buttons.AddComponent<PromotionViewPriceButtonsGroup>();
    buttonParts.TextOr = &textOr;
    group.SetParts(buttonParts);

    GameObject& templates = parts::Part(root, "Templates", {0.0f, 0.0f}, CellSize);
    // Only the parent is switched off, which hides all the templates at once. A copy placed under
    // another parent is not hidden by it.
    templates.SetActive(false);
    PromotionConfigurableView::ConfigurableParts offerParts;
    offerParts.SingleReward = &SingleCell(templates, "Single", {0.0f, 0.0f}, CellSize);
    GameObject& pair = parts::Part(templates, "Double", {0.0f, 0.0f}, CellSize);
    auto& doubleCell = pair.AddComponent<PromotionDoubleReward>();
    // The halves are 72 wide around -38 and 38, so they span -74 to -2 and 2 to 74: a gap of 4
    // inside the 150 of the cell. Their order in the list matters, since PromotionDoubleReward
    // gives the first reward to "A" and the second to "B".
    doubleCell.SetSingleRewards({&SingleCell(pair, "A", {-38.0f, 0.0f}, {72.0f, CellSize.y}),
                                 &SingleCell(pair, "B", {38.0f, 0.0f}, {72.0f, CellSize.y})});
    offerParts.DoubleTemplate = &doubleCell;

    GameObject& card = parts::Part(templates, "Card", {0.0f, 0.0f}, CellSize);
    auto& cardCell = card.AddComponent<PromotionCardReward>();
    window::cards::CardProviderTemplate cardSettings;
    cardSettings.Key = "PromotionCardReward.Card";
    // Placing the card can yield null. The card template is then still built and registered in the
    // parts, only without a card view.
    if (GameObject* placed =
            window::cards::CardProvider::MakeTemplate(cardSettings, nullptr).Instantiate(card)) {
        placed->SetName("CardView");
        cardCell.SetCardView(placed->GetComponent<window::cards::CardProvider>());
    }
    // A button of 40 by 40 at (55, 65) spans 35 to 75 across and 45 to 85 up, which puts it right
    // in the upper right corner of a 150 by 170 cell. The chest cell uses the same place.
    cardCell.SetInfoButton(&parts::ButtonOn(parts::Part(card, "Info", {55.0f, 65.0f}, {40.0f, 40.0f})));
    offerParts.CardTemplate = &cardCell;

    GameObject& chest = parts::Part(templates, "Chest", {0.0f, 0.0f}, CellSize);
    common::ChestThirdDRender& chestRender = common::ChestThirdDRender::Build(chest, "ChestRender");
    auto& chestCell = chest.AddComponent<PromotionChestReward>();
    // The parts are given by position: info button, total label, chest render. Keep this order in
    // step with the fields of the struct.
    chestCell.SetParts({&parts::ButtonOn(parts::Part(chest, "Info", {55.0f, 65.0f}, {40.0f, 40.0f})),
                        &OfferLabel(chest, "Total", {0.0f, -60.0f}, {CellSize.x, 40.0f}), &chestRender});
    offerParts.ChestTemplate = &chestCell;

    GameObject& noAds = parts::Part(templates, "NoAds", {0.0f, 0.0f}, CellSize);
    parts::Picture(noAds);
    // This cell gets no amount label, so its SetData writes nothing and the picture stands alone.
    // The temporary cell below uses the same component with a label, and so shows its length.
    offerParts.NoAdsTemplate = &noAds.AddComponent<PromotionNoAdsReward>();
    GameObject& temporary = parts::Part(templates, "TemporaryNoAds", {0.0f, 0.0f}, CellSize);
    parts::Picture(temporary);
    auto& temporaryCell = temporary.AddComponent<PromotionNoAdsReward>();
    temporaryCell.SetAmountLocale(&OfferLabel(temporary, "Amount", {0.0f, -60.0f}, {CellSize.x, 40.0f}));
    offerParts.TemporaryNoAdsTemplate = &temporaryCell;

    offerParts.Background = &background;
    offerParts.PromotionBonus = &badge;
    offerParts.BonusText = &bonus;
    offerParts.RewardRoot = &rewards;
    // View must offer both setters called here. It is returned so that a builder can attach
    // further parts, as BuildTemporaryNoAds does.
    auto& view = root.AddComponent<View>();
    // The second part stays null, as this layout builds no object for it.
    view.SetPromotionParts({&title, nullptr, &group});
    view.SetConfigurableParts(offerParts);
    return view;
}

VIPButton& VipVariant(GameObject& parent, const char* name, float x) {
    GameObject& object = parts::Part(parent, name, {x, 0.0f}, {260.0f, 200.0f});
    platform::ui::Button& button = parts::ButtonOn(object);
    auto& variant = object.AddComponent<VIPButton>();
    // Parts by position: button, price, days. The days label spans 0 to 60 in height and the price
    // -85 to -35, so the price sits below the days.
    variant.SetParts({&button, &OfferLabel(object, "Price", {0.0f, -60.0f}, {240.0f, 50.0f}),
                      &OfferLabel(object, "Days", {0.0f, 30.0f}, {240.0f, 60.0f})});
    return variant;
}

}  // namespace

void PromotionOfferViewTemplates::BuildConfigurable(GameObject& root) {
    BuildSingleContent<PromotionConfigurableView>(root);
}

void PromotionOfferViewTemplates::BuildNoAds(GameObject& root) {
    BuildSingleContent<PromotionNoAdsView>(root);
}

void PromotionOfferViewTemplates::BuildTemporaryNoAds(GameObject& root) {
    auto& view = BuildSingleContent<PromotionTemporaryNoAdsView>(root);
    // The income line hangs on the root, not under "Templates": it is one fixed part of the view,
    // not a cell copied for each reward. It spans 220 to 280 in height, starting where the
    // "Rewards" area ends (40 + 180 = 220).
    GameObject& income = parts::Part(root, "DoubleIncome", {0.0f, 250.0f}, {600.0f, 60.0f});
    auto& doubleIncome = income.AddComponent<PromotionDoubleIncomeReward>();
    doubleIncome.SetTimeLocale(&OfferLabel(income, "Time", {0.0f, 0.0f}, {580.0f, 56.0f}));
    view.SetDoubleIncome(&doubleIncome);
}

void PromotionOfferViewTemplates::BuildVipPopup(GameObject& root) {
    platform::ui::RectTransform::Of(root).SetSizeDelta(OfferSize);
    platform::ui::Image& background =
        parts::Picture(parts::Part(root, "Background", {0.0f, 0.0f}, OfferSize));
    tobrins::common::UILocale& header = OfferLabel(root, "Header", {0.0f, 350.0f}, {600.0f, 70.0f});
    tobrins::common::UILocale& elixir = OfferLabel(root, "Elixir", {-150.0f, 220.0f}, {260.0f, 60.0f});
    tobrins::common::UILocale& gem = OfferLabel(root, "Gem", {150.0f, 220.0f}, {260.0f, 60.0f});

    GameObject& buying = parts::Part(root, "Buying", {0.0f, -120.0f}, {600.0f, 220.0f});
    // "Info" has the same place and size as "Buying", so the two would overlap if both were shown.
    // "Info" is switched off below, and a newly built popup therefore starts with the buying
    // buttons.
    GameObject& info = parts::Part(root, "Info", {0.0f, -120.0f}, {600.0f, 220.0f});
    GameObject& enable = parts::Part(info, "Enable", {0.0f, 0.0f}, {600.0f, 220.0f});
    auto& enableView = enable.AddComponent<EnableVIPView>();
    enableView.SetParts({&OfferLabel(enable, "TimeLeft", {0.0f, 40.0f}, {580.0f, 60.0f}),
                         &OfferLabel(enable, "Length", {0.0f, -40.0f}, {580.0f, 60.0f})});
    info.SetActive(false);

    VIPSubscriptionPromotionPopup::PopupParts popupParts;
    popupParts.BuyingField = &buying;
    popupParts.SubcriptionInfo = &info;
    popupParts.VipVariant1Button = &VipVariant(buying, "Variant1", -150.0f);
    popupParts.VipVariant2Button = &VipVariant(buying, "Variant2", 150.0f);
    popupParts.EnableView = &enableView;
    popupParts.CloseButton = &parts::ButtonOn(parts::Part(root, "Close", {280.0f, 370.0f}, {64.0f, 64.0f}));
    GameObject& privacy = parts::Part(root, "Privacy", {0.0f, -360.0f}, {300.0f, 50.0f});
    popupParts.PrivacyPolicyButton = &parts::ButtonOn(privacy);
    // The popup is not given this label: its wording comes from the token alone, while the button
    // around it is handed over.
    OfferLabel(privacy, "Label", {0.0f, 0.0f}, {290.0f, 46.0f}, "VipPopup_PrivacyPolicy");

    auto& popup = root.AddComponent<VIPSubscriptionPromotionPopup>();
    // The background, header, elixir and gem parts go through the same two setters as in the
    // banner; only the last call is particular to the popup.
    popup.SetMultyContentParts({&background, &header});
    popup.SetVipParts({&elixir, &gem});
    popup.SetPopupParts(popupParts);
}

void PromotionOfferViewTemplates::BuildVipBanner(GameObject& root) {
    // The banner has its own size, used for both root and background, so changing OfferSize does
    // not touch it.
    constexpr platform::ui::Vector2 bannerSize{620.0f, 260.0f};
    platform::ui::RectTransform::Of(root).SetSizeDelta(bannerSize);
    platform::ui::Image& background =
        parts::Picture(parts::Part(root, "Background", {0.0f, 0.0f}, bannerSize));
    tobrins::common::UILocale& header = OfferLabel(root, "Header", {0.0f, 90.0f}, {580.0f, 60.0f});
    tobrins::common::UILocale& elixir = OfferLabel(root, "Elixir", {-150.0f, 10.0f}, {260.0f, 50.0f});
    tobrins::common::UILocale& gem = OfferLabel(root, "Gem", {150.0f, 10.0f}, {260.0f, 50.0f});
    GameObject& more = parts::Part(root, "More", {0.0f, -80.0f}, {260.0f, 80.0f});
    platform::ui::Button& button = parts::ButtonOn(more);
    tobrins::common::UILocale& label =
        OfferLabel(more, "Label", {0.0f, 0.0f}, {240.0f, 70.0f}, "Button_Text_More");
    auto& banner = root.AddComponent<VIPSubscriptionPromotionBaner>();
    banner.SetMultyContentParts({&background, &header});
    banner.SetVipParts({&elixir, &gem});
    banner.SetBanerParts({&button, &label});
}

void PromotionOfferViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    // Only the address of each builder is passed, so no tree is built here. A new view needs a
    // line of its own, or its key stays without a builder.
    registry.Register(std::string(ConfigurableKey), &BuildConfigurable);
    registry.Register(std::string(NoAdsKey), &BuildNoAds);
    registry.Register(std::string(TemporaryNoAdsKey), &BuildTemporaryNoAds);
    registry.Register(std::string(VipPopupKey), &BuildVipPopup);
    registry.Register(std::string(VipBannerKey), &BuildVipBanner);
}

}  // namespace tobrins::ui::promotions
