/*
 * Registers factory lambdas for the item upgrade popups, so that asking the popup factory for one
 * of these controller types builds a new shared controller. Registration creates no controller:
 * the lambdas look up their services in the game context when they run.
 */
#include "startup/roots/game/ItemUpgradePopupsModule.h"

#include "balance/CardInfoProvider.h"
#include "balance/LegendaryItemUpgradeService.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/RareItemUpgradeService.h"
#include "balance/RareItemsInfoProvider.h"
#include "startup/roots/GameContext.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/cardupgrade/LegendaryItemUpgradePopupController.h"
#include "ui/popup/cardupgrade/RareItemUpgradePopupController.h"
#include "ui/popup/cardupgrade/UpgradeAnimatedPopupController.h"
#include "ui/window/WindowController.h"

#include <memory>

namespace tobrins::startup {

ItemUpgradePopupsModule::ItemUpgradePopupsModule(GameContext& ctx) : ctx_(ctx) {}

ItemUpgradePopupsModule::~ItemUpgradePopupsModule() = default;

void ItemUpgradePopupsModule::BindItemUpgradePopups() {
    namespace cardupgrade = ui::popup::cardupgrade;
    // The factory is dereferenced at once, so the popups must be bound before this runs.
    auto& factory = *ctx_.Popups().FindPopupControllerFactory();
    // The lambda captures this module, which therefore has to outlive the factory's use of it; the
    // same holds for the two below.
    factory.Register<cardupgrade::UpgradeAnimatedPopupController>([this] {
        return std::make_shared<cardupgrade::UpgradeAnimatedPopupController>(
            ctx_.Popups().PopupController(), ctx_.Field().CardInfoProvider(),
            ctx_.Field().RareItemsInfoProvider(), ctx_.Field().LegendaryItemsInfoProvider());
    });
    // Unlike its neighbours, this controller also takes the window controller and the unlock
    // service, so the windows must be bound before it is first created.
    factory.Register<cardupgrade::RareItemUpgradePopupController>([this] {
        return std::make_shared<cardupgrade::RareItemUpgradePopupController>(
            ctx_.Popups().PopupController(), ctx_.Field().RareItemsInfoProvider(),
            ctx_.Windows().WindowController(), ctx_.Windows().UIUnlockService(),
            ctx_.Field().RareItemUpgradeService());
    });
    factory.Register<cardupgrade::LegendaryItemUpgradePopupController>([this] {
        return std::make_shared<cardupgrade::LegendaryItemUpgradePopupController>(
            ctx_.Popups().PopupController(), ctx_.Field().LegendaryItemsInfoProvider(),
            ctx_.Field().LegendaryItemUpgradeService());
    });
}

}  // namespace tobrins::startup
