#pragma once

#include <memory>

#include "common/RareItemType.h"
#include "platform/task/Task.h"
#include "ui/popup/cardupgrade/ItemUpgradePopupProvider.h"

namespace tobrins::balance {
class RareItemUpgradeService;
class RareItemsInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::ui::common {
class UIUnlockService;
}
namespace tobrins::ui::window {
class WindowController;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::cardupgrade {

class RareItemUpgradePopupProvider;

// The popup of one rare item: raises it with its scrolls and crystals, offers to buy the crystals
// when only they are missing, and sends the player to the shop's chests while the item is not found.
// One controller per opening, taken fresh from the popup controller factory; a reopening after a
// purchase reuses it.
class RareItemUpgradePopupController : public std::enable_shared_from_this<RareItemUpgradePopupController> {
public:
    RareItemUpgradePopupController(PopupController& popups, const balance::RareItemsInfoProvider& rareItems,
                                   window::WindowController& windows, const common::UIUnlockService& uiUnlock,
                                   balance::RareItemUpgradeService& upgrades);
    virtual ~RareItemUpgradePopupController();
    RareItemUpgradePopupController(const RareItemUpgradePopupController&) = delete;
    RareItemUpgradePopupController& operator=(const RareItemUpgradePopupController&) = delete;

    // Completes once the popup is open and filled; callers do not wait for it.
    virtual platform::task::Task<> ShowForRareItem(tobrins::common::RareItemType itemType);

    ItemUpgradePopupProvider::ViewData CreateViewData(tobrins::common::RareItemType itemType) const;

private:
    platform::task::Task<> HandleClick(RareItemUpgradePopupProvider* view);
    platform::task::Task<> OpenStore(RareItemUpgradePopupProvider* view);
    bool CanOpenShop() const;

    PopupController& popups_;
    const balance::RareItemsInfoProvider& rareItems_;
    window::WindowController& windows_;
    const common::UIUnlockService& uiUnlock_;
    balance::RareItemUpgradeService& upgrades_;
    tobrins::common::RareItemType itemType_ = tobrins::common::RareItemType::Undefined;
    bool isClickHandle_ = false;
};

}  // namespace tobrins::ui::popup::cardupgrade
