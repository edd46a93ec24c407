#pragma once

#include <memory>

#include "common/LegendaryItemType.h"
#include "platform/task/Task.h"
#include "ui/popup/cardupgrade/ItemUpgradePopupProvider.h"

namespace tobrins::balance {
class LegendaryItemUpgradeService;
class LegendaryItemsInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::cardupgrade {

class LegendaryItemUpgradePopupProvider;

// The popup of one legendary item, raised with mystery pages. Its upgrade clicks are taken one
// after another, each to its end. One controller per opening, taken fresh from the popup
// controller factory.
class LegendaryItemUpgradePopupController
    : public std::enable_shared_from_this<LegendaryItemUpgradePopupController> {
public:
    LegendaryItemUpgradePopupController(PopupController& popups,
                                        const balance::LegendaryItemsInfoProvider& legendaryItems,
                                        balance::LegendaryItemUpgradeService& upgrades);
    virtual ~LegendaryItemUpgradePopupController();
    LegendaryItemUpgradePopupController(const LegendaryItemUpgradePopupController&) = delete;
    LegendaryItemUpgradePopupController& operator=(const LegendaryItemUpgradePopupController&) = delete;

    // Completes once the popup is open and filled; callers do not wait for it.
    virtual platform::task::Task<> ShowForLegendaryItem(tobrins::common::LegendaryItemType itemType);

    ItemUpgradePopupProvider::ViewData CreateViewData(tobrins::common::LegendaryItemType itemType) const;

private:
    void HandleClick(LegendaryItemUpgradePopupProvider* view);

    PopupController& popups_;
    const balance::LegendaryItemsInfoProvider& legendaryItems_;
    balance::LegendaryItemUpgradeService& upgrades_;
    tobrins::common::LegendaryItemType itemType_ = tobrins::common::LegendaryItemType::Undefined;
};

}  // namespace tobrins::ui::popup::cardupgrade
