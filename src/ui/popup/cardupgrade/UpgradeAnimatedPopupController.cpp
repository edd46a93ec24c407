/*
 * Turns an upgrade that has already happened into the data of the level-up popup, then opens that
 * popup and starts it. The three Show methods follow one path: build the view model from the
 * caller's old snapshot and the providers' present values, then hand it to ShowPopup. They must
 * therefore be called after the upgrade is applied, with a snapshot taken before it. Failures
 * while building or filling are logged and end the call, leaving the upgrade itself untouched.
 */
#include "ui/popup/cardupgrade/UpgradeAnimatedPopupController.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "balance/CardInfoProvider.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "config/CardConfig.h"
#include "config/CardsConfig.h"
#include "config/ItemTypeExtensions.h"
#include "config/LegendaryItemConfig.h"
#include "config/RareItemConfig.h"
#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "userdata/CrystalResource.h"
#include "userdata/LegendaryItemResource.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/RareItemResource.h"

namespace tobrins::ui::popup::cardupgrade {

namespace upgrade_animated_popup_controller_detail {

const platform::log::FeatureLog kLog{"UpgradePopup"};

// Wraps a plain amount in the resource type the popup lists, so that the view can read its value
// and icon through the common base. The caller picks the type: crystals for cards, magic level
// points for items.
template <typename Resource>
std::shared_ptr<const userdata::ResourceBase> RewardOf(const platform::numeric::BigInteger& amount) {
    auto resource = std::make_shared<Resource>();
    resource->SetValue(amount);
    return resource;
}

}  // namespace upgrade_animated_popup_controller_detail

UpgradeAnimatedPopupController::UpgradeAnimatedPopupController(
    PopupController& popups, const balance::CardInfoProvider& cards,
    const balance::RareItemsInfoProvider& rareItems,
    const balance::LegendaryItemsInfoProvider& legendaryItems)
    : popups_(popups), cards_(cards), rareItems_(rareItems), legendaryItems_(legendaryItems) {}

UpgradeAnimatedPopupController::~UpgradeAnimatedPopupController() = default;

// Only the before argument holds old values; the rest is read from the providers now. Called ahead
// of the upgrade, it would show the same card twice.
UpgradeAnimatedPopupProvider::ViewModel UpgradeAnimatedPopupController::CardViewModel(
    const balance::CardViewModel& before) const {
    namespace detail = upgrade_animated_popup_controller_detail;
    UpgradeAnimatedPopupProvider::ViewModel model;
    // A magical card's first level has no level before it to show.
    model.PreviousLevelHidden = before.Rarity == tobrins::common::RarityType::Magical && before.Level == 0;
    model.PrevParameter = cards_.GetCardPreviousParameterInfo(before.Id);
    model.NewParameter = cards_.GetCardParameterInfo(before.Id).Current;
    // A card without a config keeps the view model's default parameter name and is still shown.
    if (const config::CardConfig* card = cards_.CardsConfig().GetCard(before.Id)) {
        model.ParameterNameToken = card->GetParameterToken();
    }
    model.PrevCard = before;
    model.NewCard = cards_.GetCardViewModel(before.Id);
    // The reward is looked up by the level the card left: for a card going from 4 to 5 the call is
    // made with 4. The items below use the level reached instead, so the two lookups are not
    // interchangeable.
    model.Resources = {detail::RewardOf<userdata::CrystalResource>(
        cards_.GetCardUpgradeCrystalReward(before.Id, before.Level))};
    return model;
}

UpgradeAnimatedPopupProvider::ViewModel UpgradeAnimatedPopupController::RareItemViewModel(
    tobrins::common::RareItemType itemType, const balance::PortraitViewData& prev) const {
    namespace detail = upgrade_animated_popup_controller_detail;
    UpgradeAnimatedPopupProvider::ViewModel model;
    const balance::RareItemsInfoProvider::RareItemInfo info = rareItems_.GetItemData(itemType);
    // The level is already raised, so the provider's previous and current values are the popup's
    // old and new ones. The value of the level after that is required by the call and dropped.
    std::string next;
    rareItems_.GetItemBonusInfo(*info.Item, *info.Config, model.PrevParameter, model.NewParameter, next);
    model.ParameterNameToken = config::RareItemTypeExtensions::GetUpgradeParameterNameToken(itemType);
    model.PrevRareItem = prev;
    model.NewRareItem = rareItems_.GetViewModel(itemType);
    // The row of the level reached: the reward the upgrade has just paid.
    model.Resources = {detail::RewardOf<userdata::MagicLevelResource>(
        info.Config->GetLevelSafe(info.Item->Level.Get()).RewardMagicPoints)};
    return model;
}

UpgradeAnimatedPopupProvider::ViewModel UpgradeAnimatedPopupController::LegendaryItemViewModel(
    tobrins::common::LegendaryItemType itemType, const balance::PortraitViewData& prev) const {
    namespace detail = upgrade_animated_popup_controller_detail;
    UpgradeAnimatedPopupProvider::ViewModel model;
    // Built the same way as the rare item, from the legendary provider; a change in one usually
    // belongs in the other.
    const balance::LegendaryItemsInfoProvider::LegendaryItemInfo info = legendaryItems_.GetItemData(itemType);
    std::string next;
    legendaryItems_.GetItemBonusInfo(*info.Item, *info.Config, model.PrevParameter, model.NewParameter, next);
    model.ParameterNameToken = config::LegendaryItemTypeExtensions::GetUpgradeParameterNameToken(itemType);
    model.PrevLegendaryItem = prev;
    model.NewLegendaryItem = legendaryItems_.GetViewModel(itemType);
    // Taken from the row of the level now held: an item that went from 4 to 5 shows the magic
    // points of row 5.
    model.Resources = {detail::RewardOf<userdata::MagicLevelResource>(
        info.Config->GetLevelSafe(info.Item->Level.Get()).RewardMagicPoints)};
    return model;
}

// The snapshot is taken by value because callers do not wait: the coroutine needs its own copy
// once they have returned.
platform::task::Task<> UpgradeAnimatedPopupController::ShowCard(balance::CardViewModel beforeUpgradeModel) {
    UpgradeAnimatedPopupProvider::ViewModel model;
    try {
        model = CardViewModel(beforeUpgradeModel);
    } catch (const std::exception& error) {
        // The upgrade is done and saved; only its picture is lost.
        upgrade_animated_popup_controller_detail::kLog.Error("No level-up popup for card {}: {}",
                                                             beforeUpgradeModel.Id, error.what());
        co_return;
    }
    co_await ShowPopup(std::move(model));
}

platform::task::Task<> UpgradeAnimatedPopupController::ShowRareItem(tobrins::common::RareItemType itemType,
                                                                    balance::PortraitViewData prev) {
    UpgradeAnimatedPopupProvider::ViewModel model;
    // A failure here ends the call before any popup is opened, and the exception does not reach
    // the caller.
    try {
        model = RareItemViewModel(itemType, prev);
    } catch (const std::exception& error) {
        upgrade_animated_popup_controller_detail::kLog.Error("No level-up popup for rare item {}: {}",
                                                             static_cast<int>(itemType), error.what());
        co_return;
    }
    co_await ShowPopup(std::move(model));
}

platform::task::Task<> UpgradeAnimatedPopupController::ShowLegendaryItem(
    tobrins::common::LegendaryItemType itemType, balance::PortraitViewData prev) {
    UpgradeAnimatedPopupProvider::ViewModel model;
    try {
        model = LegendaryItemViewModel(itemType, prev);
    } catch (const std::exception& error) {
        upgrade_animated_popup_controller_detail::kLog.Error("No level-up popup for legendary item {}: {}",
                                                             static_cast<int>(itemType), error.what());
        co_return;
    }
    // Outside the try block because ShowPopup handles a failed fill itself, with its own log line.
    co_await ShowPopup(std::move(model));
}

platform::task::Task<> UpgradeAnimatedPopupController::ShowPopup(
    UpgradeAnimatedPopupProvider::ViewModel viewModel) {
    UpgradeAnimatedPopupProvider* popup = co_await popups_.ShowPopupOfType<UpgradeAnimatedPopupProvider>();
    // No view was opened, so there is nothing to fill or close.
    if (popup == nullptr) {
        co_return;
    }
    try {
        // Throws when the model holds no complete pair of old and new values. The popup is already
        // open by then, so it is closed again instead of being left half filled.
        popup->SetViewData(std::move(viewModel));
    } catch (const std::exception& error) {
        upgrade_animated_popup_controller_detail::kLog.Error("The level-up popup could not be filled: {}",
                                                             error.what());
        popup->Close();
        co_return;
    }
    // Comes after the data, since the animation's change signal makes the view show the new half
    // of what SetViewData stored.
    popup->StartAnimation();
}

}  // namespace tobrins::ui::popup::cardupgrade
