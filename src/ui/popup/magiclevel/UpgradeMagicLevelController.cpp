/*
 * Opens the level-up popup and fills it with the level reached and the event and chest bonuses
 * before and after it. If the popup does not open, that is logged and nothing else happens.
 */
#include "ui/popup/magiclevel/UpgradeMagicLevelController.h"

#include "balance/MagicLevelInfoProvider.h"
#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/magiclevel/UpgradeMagicLevelProvider.h"

namespace tobrins::ui::popup::magiclevel {

UpgradeMagicLevelController::UpgradeMagicLevelController(PopupController& popups,
                                                         const balance::MagicLevelInfoProvider& magicLevel)
    : popups_(popups), magicLevel_(magicLevel) {}

platform::task::Task<> UpgradeMagicLevelController::Show() {
    UpgradeMagicLevelProvider* popup = co_await popups_.ShowPopupOfType<UpgradeMagicLevelProvider>();
    if (popup == nullptr) {
        platform::log::Logger::Error("UpgradeMagicLevelController> The level-up popup did not open");
        co_return;
    }
    // Read after the wait, so the popup gets the values as they stand once it is open. The
    // controller and the info provider must therefore outlive the wait.
    const balance::MagicLevelInfoProvider::UpgradeViewData reached = magicLevel_.GetUpgradeViewData();
    popup->SetValue({.NewLevel = reached.NewLevel,
                     .NewEventBonus = reached.NewEventBonus,
                     .PrevEventBonus = reached.PrevEventBonus,
                     .NewChestBonus = reached.NewChestBonus,
                     .PrevChestBonus = reached.PrevChestBonus});
}

}  // namespace tobrins::ui::popup::magiclevel
