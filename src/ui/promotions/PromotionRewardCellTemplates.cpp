#include "ui/promotions/PromotionRewardCellTemplates.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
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
using platform::ui::RectTransform;
using ui::common::parts::Child;

// The side of the drawn card and chest the cells shrink to their own size.
constexpr float kCardHeight = 260.0f;
constexpr float kChestSide = 240.0f;

GameObject& Cell(GameObject& parent, const char* name, float width, float height) {
    GameObject& cell = Child(parent, name, {0.0f, 0.0f}, {width, height});
    cell.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    return cell;
}

platform::ui::Image& CellIcon(GameObject& cell, float side, float y) {
    auto& icon = Child(cell, "Icon", {0.0f, y}, {side, side}).AddComponent<platform::ui::Image>();
    icon.SetRaycastTarget(false);
    return icon;
}

tobrins::common::UILocale& CellText(GameObject& parent, const char* name, std::string token,
                                    platform::ui::Vector2 position, platform::ui::Vector2 size) {
    GameObject& label = Child(parent, name, position, size);
    label.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = label.AddComponent<tobrins::common::UILocale>();
    locale.Token = std::move(token);
    return locale;
}

// A label across the cell, the given share of its side above or below the middle.
tobrins::common::UILocale& LabelText(GameObject& cell, const char* name, std::string token, float side,
                                     float share) {
    return CellText(cell, name, std::move(token), {0.0f, side * share}, {side, side * 0.22f});
}

platform::ui::Button& InfoButton(GameObject& cell, float side) {
    const float corner = side * 0.36f;
    GameObject& info = Child(cell, "InfoButton", {corner, corner}, {side * 0.27f, side * 0.27f});
    auto& image = info.AddComponent<platform::ui::Image>();
    auto& button = info.AddComponent<platform::ui::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

PromotionSingleReward& SingleIn(GameObject& cell, float width, float height) {
    const float side = width < height ? width : height;
    PromotionSingleReward::Parts parts;
    parts.Image = &CellIcon(cell, side * 0.62f, side * 0.04f);
    parts.Amount = &CellText(cell, "Amount", "SimpleText", {0.0f, -height * 0.39f}, {width, height * 0.22f});
    parts.CountHolder = &Child(cell, "CountHolder", {0.0f, 0.0f}, {width, height});
    parts.Count = &CellText(*parts.CountHolder, "Count", "GivenCardsAmount", {0.0f, height * 0.39f},
                            {width, height * 0.22f});
    auto& reward = cell.AddComponent<PromotionSingleReward>();
    reward.SetParts(parts);
    return reward;
}

}  // namespace

PromotionSingleReward& PromotionRewardCellTemplates::BuildSingle(GameObject& parent, const char* name,
                                                                 float side) {
    return SingleIn(Cell(parent, name, side, side), side, side);
}

PromotionDoubleReward& PromotionRewardCellTemplates::BuildDouble(GameObject& parent, const char* name,
                                                                 float side) {
    GameObject& cell = Cell(parent, name, side, side);
    const float half = side / 2.0f;
    GameObject& first = Child(cell, "A", {0.0f, half / 2.0f}, {side, half});
    GameObject& second = Child(cell, "B", {0.0f, -half / 2.0f}, {side, half});
    auto& reward = cell.AddComponent<PromotionDoubleReward>();
    reward.SetSingleRewards({&SingleIn(first, side, half), &SingleIn(second, side, half)});
    return reward;
}

PromotionCardReward& PromotionRewardCellTemplates::BuildCard(GameObject& parent, const char* name, float side,
                                                             std::string cardKey) {
    GameObject& cell = Cell(parent, name, side, side);
    window::cards::CardProviderTemplate settings;
    settings.Key = std::move(cardKey);
    auto* card = window::cards::CardProvider::MakeTemplate(settings, nullptr)
                     .InstantiateAs<window::cards::CardProvider>(cell);
    if (card != nullptr) {
        card->Owner().SetName("CardView");
        const float scale = side * 0.72f / kCardHeight;
        card->Owner().GetTransform().localScale = {scale, scale, 1.0f};
    }
    auto& reward = cell.AddComponent<PromotionCardReward>();
    reward.SetCardView(card);
    reward.SetInfoButton(&InfoButton(cell, side));
    return reward;
}

PromotionChestReward& PromotionRewardCellTemplates::BuildChest(GameObject& parent, const char* name,
                                                               float side) {
    GameObject& cell = Cell(parent, name, side, side);
    PromotionChestReward::Parts parts;
    parts.Chest = &ui::common::ChestThirdDRender::Build(cell, "ChestRender");
    const float scale = side * 0.62f / kChestSide;
    parts.Chest->Owner().GetTransform().localScale = {scale, scale, 1.0f};
    parts.ChestTotal = &LabelText(cell, "Total", "GivenCardsAmount", side, -0.39f);
    // A single chest shows no total until a fill says otherwise.
    parts.ChestTotal->Owner().SetActive(false);
    parts.InfoButton = &InfoButton(cell, side);
    auto& reward = cell.AddComponent<PromotionChestReward>();
    reward.SetParts(parts);
    return reward;
}

PromotionNoAdsReward& PromotionRewardCellTemplates::BuildNoAds(GameObject& parent, const char* name,
                                                               float side, bool forGood) {
    GameObject& cell = Cell(parent, name, side, side);
    platform::ui::Image& icon = CellIcon(cell, side * 0.62f, side * 0.04f);
    auto& reward = cell.AddComponent<PromotionNoAdsReward>();
    if (forGood) {
        ui::common::ImageExtensions::SetSpriteByName(icon, "no_ads_reward");
        LabelText(cell, "Amount", "PromotionView_NoAdsForever", side, -0.39f);
    } else {
        ui::common::ImageExtensions::SetSpriteByName(icon, "temporaryNoAds");
        reward.SetAmountLocale(&LabelText(cell, "Amount", "SimpleText", side, -0.39f));
    }
    return reward;
}

PromotionDoubleIncomeReward& PromotionRewardCellTemplates::BuildDoubleIncome(GameObject& parent,
                                                                             const char* name, float width,
                                                                             float height) {
    GameObject& cell = Cell(parent, name, width, height);
    platform::ui::Image& icon = CellIcon(cell, height * 0.8f, 0.0f);
    RectTransform::Of(icon.Owner()).SetAnchoredPosition({-width / 2.0f + height / 2.0f, 0.0f});
    ui::common::ImageExtensions::SetSpriteByName(icon, "doubleIncomeWithNoAds");
    auto& reward = cell.AddComponent<PromotionDoubleIncomeReward>();
    reward.SetTimeLocale(&CellText(cell, "Time", "PromotionView_DoubleIncomeTime", {height / 2.0f, 0.0f},
                                   {width - height - 20.0f, height * 0.6f}));
    return reward;
}

}  // namespace tobrins::ui::promotions
