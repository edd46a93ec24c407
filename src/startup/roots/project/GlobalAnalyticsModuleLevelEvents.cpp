/*
 * Builds, starts and releases the group that sends level milestones on to the game server, each as
 * a step of its own so that the root can place it in its order. The bind step gives the group the
 * stream of saved profiles and two callbacks that look up the AppsFlyer state when they are
 * called. Binding has to come before starting, since the getter used there treats a missing group
 * as an error.
 */
#include <memory>
#include <string>
#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/AppsFlyerAnalyticsAdapter.h"
#include "analytics/AppsFlyerSdkBridge.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/events/LevelEventsAppsFlyer.h"
#include "server/ServerProfileManager.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"

namespace tobrins::startup {

void GlobalAnalyticsModule::BindLevelEventsAppsFlyer() {
    ProjectContext& ctx = ctx_;
    analytics::events::LevelEventsAppsFlyerSources sources;
    sources.ProfileSaved = ctx.Accounts().ServerProfileManager().OnSuccessSaveTransaction();
    // The capture refers to the root itself, not to the local name, so it holds after this method
    // returns, as long as the root lives. A controller that is still null counts as not loaded.
    sources.IsAppsFlyerLoaded = [&ctx] {
        const analytics::AnalyticsController* controller =
            ctx.GlobalAnalytics().TobrinsAnalyticsController().Controller();
        return controller != nullptr &&
               !controller->GetAdaptersOfType<analytics::AppsFlyerAnalyticsAdapter>().empty();
    };
    sources.AppsFlyerId = [&ctx] {
        const analytics::AppsFlyerSdkBridge* bridge = ctx.Platform().SdkBridges().FindAppsFlyer();
        return bridge != nullptr ? bridge->AfUserId() : std::string();
    };
    levelEventsAppsFlyer_ = std::make_unique<analytics::events::LevelEventsAppsFlyer>(
        ctx.Accounts().ServerContext(), ctx.GameServer().TobrinsServer(),
        ctx.GameServer().TransactionSender(), ctx.Records().GlobalUserDataContainer().Statistics(),
        std::move(sources));
}

void GlobalAnalyticsModule::InitializeLevelEventsAppsFlyer() {
    LevelEventsAppsFlyer().Initialize();
}

void GlobalAnalyticsModule::ReleaseLevelEventsAppsFlyer() {
    levelEventsAppsFlyer_.reset();
}

}  // namespace tobrins::startup
