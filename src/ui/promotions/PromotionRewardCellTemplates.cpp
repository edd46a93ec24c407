/*
 * Builds the reward cells one kind at a time, each as a new child of the given parent. The helpers
 * at the top make the frame, label, icon and info button that the kinds have in common. Each
 * public method puts these together, adds the reward component, passes it pointers to the pieces
 * and returns it. No reward data is set here; the cell is filled later through its component.
 */
#include "ui/promotions/PromotionRewardCellTemplates.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/promotions/PromotionCardReward.h"
#include "ui/promotions/PromotionChestReward.h"
#include "ui/promotions/PromotionDoubleIncomeReward.h"
#include "ui/promotions/PromotionDoubleReward.h"
#include "ui/promotions/PromotionNoAdsReward.h"
#include "ui/promotions/PromotionSingleReward.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardProviderTemplate.h"

namespace tobrins::ui::promotions {
namespace {

using platform::engine::GameObject;
constexpr float kCell = PromotionRewardCellTemplates::CellSize;

// The frame image takes no raycasts, and neither do the icons and labels, so a touch on the cell
// is not caught by its decoration.
GameObject& CellFrame(GameObject& parent, const char* name, float width = kCell) {
    GameObject& cell = parent.CreateChild(name);
    platform::ui::RectTransform::Of(cell).SetSizeDelta({width, kCell});
    cell.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    return cell;
}

// The label is as wide as a cell, and y shifts it up or down: -70 is used for the value in the
// lower part, 70 for the count in the upper part.
tobrins::common::UILocale& CellLabel(GameObject& parent, const char* name, float y) {
    GameObject& label = parent.CreateChild(name);
    platform::ui::RectTransform::Of(label).SetSizeDelta({kCell, 40.0f});
    platform::ui::RectTransform::Of(label).SetAnchoredPosition({0.0f, y});
    auto& text = label.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    auto& locale = label.AddComponent<tobrins::common::UILocale>();
    locale.Token = "SimpleText";
    return locale;
}

// Single hands this image to its component. NoAds and DoubleIncome only create it, so their
// components never change it.
platform::ui::Image& CellIcon(GameObject& cell) {
    GameObject& icon = cell.CreateChild("Icon");
    platform::ui::RectTransform::Of(icon).SetSizeDelta({120.0f, 120.0f});
    auto& image = icon.AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    return image;
}

platform::ui::Button& CellInfoButton(GameObject& cell) {
    GameObject& info = cell.CreateChild("InfoButton");
    platform::ui::RectTransform::Of(info).SetSizeDelta({48.0f, 48.0f});
    platform::ui::RectTransform::Of(info).SetAnchoredPosition({64.0f, 64.0f});
    // The raycast flag is left alone here, unlike on the other images: the button needs a graphic
    // that takes touches.
    info.AddComponent<platform::ui::Image>();
    return info.AddComponent<platform::ui::Button>();
}

}  // namespace

PromotionSingleReward& PromotionRewardCellTemplates::Single(GameObject& parent, const char* name) {
    GameObject& cell = CellFrame(parent, name);
    PromotionSingleReward::Parts parts;
    // This finds the image that CellFrame put on the cell, so the frame has to be made first.
    parts.Background = cell.GetComponent<platform::ui::Image>();
    parts.Image = &CellIcon(cell);
    parts.Amount = &CellLabel(cell, "Amount", -70.0f);
    parts.CountHolder = &cell.CreateChild("CountHolder");
    parts.Count = &CellLabel(*parts.CountHolder, "Count", 70.0f);
    auto& single = cell.AddComponent<PromotionSingleReward>();
    single.SetParts(parts);
    return single;
}

PromotionDoubleReward& PromotionRewardCellTemplates::Double(GameObject& parent, const char* name) {
    GameObject& cell = parent.CreateChild(name);
    // The pair is two cells and a gap of 20 wide, with the centres half a cell and half a gap from
    // the middle. If a cell were 100, the pair would be 220 wide with centres at -60 and 60, and
    // the cells would span -110 to -10 and 10 to 110.
    platform::ui::RectTransform::Of(cell).SetSizeDelta({2.0f * kCell + 20.0f, kCell});
    PromotionSingleReward& first = Single(cell, "First");
    platform::ui::RectTransform::Of(first.Owner()).SetAnchoredPosition({-(kCell + 20.0f) / 2.0f, 0.0f});
    PromotionSingleReward& second = Single(cell, "Second");
    platform::ui::RectTransform::Of(second.Owner()).SetAnchoredPosition({(kCell + 20.0f) / 2.0f, 0.0f});
    auto& pair = cell.AddComponent<PromotionDoubleReward>();
    // The order decides which cell shows which reward: the first reward goes to "First".
    pair.SetSingleRewards({&first, &second});
    return pair;
}

PromotionChestReward& PromotionRewardCellTemplates::Chest(GameObject& parent, const char* name) {
    GameObject& cell = CellFrame(parent, name);
    PromotionChestReward::Parts parts;
    parts.Chest = &ui::common::ChestThirdDRender::Build(cell, "ChestRender");
    parts.ChestTotal = &CellLabel(cell, "Total", -70.0f);
    parts.InfoButton = &CellInfoButton(cell);
    auto& chest = cell.AddComponent<PromotionChestReward>();
    chest.SetParts(parts);
    return chest;
}

PromotionCardReward& PromotionRewardCellTemplates::Card(GameObject& parent, const char* name) {
    GameObject& cell = CellFrame(parent, name);
    window::cards::CardProviderTemplate settings;
    settings.Key = "PromotionReward.Card";
    auto* card = window::cards::CardProvider::MakeTemplate(settings, nullptr)
                     .InstantiateAs<window::cards::CardProvider>(cell);
    // Without a card only the naming and scaling are skipped; the reward component is still added
    // and is given null as its card view. The scale halves the card in width and height to fit the
    // cell.
    if (card != nullptr) {
        card->Owner().SetName("CardView");
        card->Owner().GetTransform().localScale = {0.5f, 0.5f, 1.0f};
    }
    auto& reward = cell.AddComponent<PromotionCardReward>();
    reward.SetCardView(card);
    reward.SetInfoButton(&CellInfoButton(cell));
    return reward;
}

PromotionNoAdsReward& PromotionRewardCellTemplates::NoAds(GameObject& parent, const char* name) {
    GameObject& cell = CellFrame(parent, name);
    CellIcon(cell);
    auto& noAds = cell.AddComponent<PromotionNoAdsReward>();
    // The label is what makes SetData show the length; a cell without one would show only its
    // icon.
    noAds.SetAmountLocale(&CellLabel(cell, "Amount", -70.0f));
    return noAds;
}

PromotionDoubleIncomeReward& PromotionRewardCellTemplates::DoubleIncome(GameObject& parent,
                                                                        const char* name) {
    GameObject& cell = CellFrame(parent, name);
    CellIcon(cell);
    auto& income = cell.AddComponent<PromotionDoubleIncomeReward>();
    // SetData of this component also switches the cell on, so a caller can keep it inactive until
    // there is a reward to show.
    income.SetTimeLocale(&CellLabel(cell, "Time", -70.0f));
    return income;
}

}  // namespace tobrins::ui::promotions
