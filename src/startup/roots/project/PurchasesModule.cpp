/*
 * Builds the purchase chain from the bottom up: the desktop store, the manager over it, and the
 * loader over the manager. The loader also takes the ticker and the connection check, so the
 * platform and game server modules have to be bound first.
 */
#include "startup/roots/project/PurchasesModule.h"

#include <memory>

#include "analytics/AnalyticsController.h"
#include "common/SecondTickerService.h"
#include "platform/device/DataDirectory.h"
#include "platform/sdk/DesktopStore.h"
#include "platform/sdk/IStore.h"
#include "server/ConnectionChecker.h"
#include "shop/IAPConfig.h"
#include "shop/IAPLoader.h"
#include "shop/IAPManager.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "state/GlobalAppConfigsContainer.h"

namespace tobrins::startup {

PurchasesModule::PurchasesModule(ProjectContext& ctx) : ctx_(ctx) {}

// Without an earlier release the members fall in reverse order of declaration, which also takes
// the loader before the manager and the store last.
PurchasesModule::~PurchasesModule() = default;

void PurchasesModule::BindPurchases() {
    // The unconfirmed purchases of the desktop store lie with the player's records.
    store_ = std::make_unique<platform::sdk::DesktopStore>(platform::device::DataDirectory::Directory() /
                                                           platform::sdk::DesktopStore::PendingFileName);
    // The analytics front takes events and reports at any time, and holds them until the
    // controller exists.
    analytics::AnalyticsController::Front& analytics = analytics::AnalyticsController::Instance();
    // The one analytics front fills two separate parameters of the manager.
    iapManager_ = std::make_unique<shop::IAPManager>(*store_, analytics, analytics);
    state::GlobalAppConfigsContainer& appConfigs = ctx_.Content().GlobalAppConfigsContainer();
    // The config is looked up at each call. The container keeps ownership, and the loader receives
    // null while there is no config to point to.
    iapLoader_ = std::make_unique<shop::IAPLoader>([&appConfigs] { return appConfigs.IAP().get(); },
                                                   *iapManager_, ctx_.Platform().SecondTickerService(),
                                                   ctx_.GameServer().ConnectionChecker(), analytics);
}

}  // namespace tobrins::startup
