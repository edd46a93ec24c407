/*
 * Registers builders for the item upgrade popups and for the popup that covers missing resources.
 * The method passes lambdas to the popup factory, and each lambda makes a new controller when it
 * runs. The upgrade lambdas take their providers from the context at that moment and capture it by
 * pointer, so the context has to be alive whenever one of them runs.
 */
#include "startup/roots/GameContext.h"

#include <memory>

#include "balance/CardInfoProvider.h"
#include "balance/LegendaryItemUpgradeService.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/RareItemUpgradeService.h"
#include "balance/RareItemsInfoProvider.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/buyabsent/IBuyAbsentResourcesPopupController.h"
#include "ui/popup/cardupgrade/LegendaryItemUpgradePopupController.h"
#include "ui/popup/cardupgrade/RareItemUpgradePopupController.h"
#include "ui/popup/cardupgrade/UpgradeAnimatedPopupController.h"
#include "ui/window/WindowController.h"

namespace tobrins::startup {

void GameContext::BindItemUpgradePopups() {
    namespace cardupgrade = ui::popup::cardupgrade;
    // The reference is taken once for the registrations below, so popupControllerFactory_ must
    // already be set when this method is called.
    auto& factory = *popupControllerFactory_;
    factory.Register<cardupgrade::UpgradeAnimatedPopupController>([this] {
        return std::make_shared<cardupgrade::UpgradeAnimatedPopupController>(
            PopupController(), CardInfoProvider(), RareItemsInfoProvider(), LegendaryItemsInfoProvider());
    });
    // Unlike the other two upgrade popups, this one also gets the window controller and the unlock
    // service.
    factory.Register<cardupgrade::RareItemUpgradePopupController>([this] {
        return std::make_shared<cardupgrade::RareItemUpgradePopupController>(
            PopupController(), RareItemsInfoProvider(), WindowController(), UIUnlockService(),
            RareItemUpgradeService());
    });
    factory.Register<cardupgrade::LegendaryItemUpgradePopupController>([this] {
        return std::make_shared<cardupgrade::LegendaryItemUpgradePopupController>(
            PopupController(), LegendaryItemsInfoProvider(), LegendaryItemUpgradeService());
    });
    // Until the shop's buy popup is built, buying missing resources is answered as locked.
    factory.Register<ui::popup::buyabsent::IBuyAbsentResourcesPopupController>(
        [] { return std::make_shared<ui::popup::buyabsent::IBuyAbsentResourcesPopupController>(); });
}

}  // namespace tobrins::startup
