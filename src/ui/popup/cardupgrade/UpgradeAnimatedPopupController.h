#pragma once

#include "balance/CardViewModel.h"
#include "balance/PortraitViewData.h"
#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "platform/task/Task.h"
#include "ui/popup/cardupgrade/UpgradeAnimatedPopupProvider.h"

namespace tobrins::balance {
class CardInfoProvider;
class LegendaryItemsInfoProvider;
class RareItemsInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::cardupgrade {

// Shows a card or an item that has just gone up a level: the values from before the upgrade, then
// the new ones, and the reward the upgrade paid. One controller per upgrade, taken fresh from the
// popup controller factory; callers start it without waiting.
class UpgradeAnimatedPopupController {
public:
    UpgradeAnimatedPopupController(PopupController& popups, const balance::CardInfoProvider& cards,
                                   const balance::RareItemsInfoProvider& rareItems,
                                   const balance::LegendaryItemsInfoProvider& legendaryItems);
    virtual ~UpgradeAnimatedPopupController();
    UpgradeAnimatedPopupController(const UpgradeAnimatedPopupController&) = delete;
    UpgradeAnimatedPopupController& operator=(const UpgradeAnimatedPopupController&) = delete;

    // beforeUpgradeModel: the card as it was read before the upgrade.
    virtual platform::task::Task<> ShowCard(balance::CardViewModel beforeUpgradeModel);
    // prev: the item's portrait as it was read before the upgrade.
    virtual platform::task::Task<> ShowRareItem(tobrins::common::RareItemType itemType,
                                                balance::PortraitViewData prev);
    virtual platform::task::Task<> ShowLegendaryItem(tobrins::common::LegendaryItemType itemType,
                                                     balance::PortraitViewData prev);
    // Opens the view, sets the data and starts the animation; completes once it has started.
    platform::task::Task<> ShowPopup(UpgradeAnimatedPopupProvider::ViewModel viewModel);

    UpgradeAnimatedPopupProvider::ViewModel CardViewModel(const balance::CardViewModel& before) const;
    UpgradeAnimatedPopupProvider::ViewModel RareItemViewModel(tobrins::common::RareItemType itemType,
                                                              const balance::PortraitViewData& prev) const;
    UpgradeAnimatedPopupProvider::ViewModel LegendaryItemViewModel(
        tobrins::common::LegendaryItemType itemType, const balance::PortraitViewData& prev) const;

private:
    PopupController& popups_;
    const balance::CardInfoProvider& cards_;
    const balance::RareItemsInfoProvider& rareItems_;
    const balance::LegendaryItemsInfoProvider& legendaryItems_;
};

}  // namespace tobrins::ui::popup::cardupgrade
