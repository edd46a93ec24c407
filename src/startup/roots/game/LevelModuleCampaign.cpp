/*
 * Assembles the campaign manager from small bundles of functions and streams instead of giving it
 * the analytics, account and record objects themselves. One bundle reads attribution parameters
 * and conversion results, one reads the server's copy of the attribution data, one sends events
 * and errors, and the last holds the follow-up actions. The functions look their targets up
 * through the context when they are called, apart from the attribution bridge and the account
 * manager, which are bound once by reference.
 */
#include "startup/roots/game/LevelModule.h"

#include <memory>
#include <string>
#include <utility>

#include "analytics/AbTestsEvents.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsEventInfo.h"
#include "analytics/AppsFlyerConversionResult.h"
#include "analytics/AppsFlyerSdkBridge.h"
#include "analytics/SdkProvider.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "common/ErrorData.h"
#include "platform/log/Logger.h"
#include "server/AccountAnalytics.h"
#include "server/CampaignManager.h"
#include "server/ProgressAndAuthManager.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/AbTestService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"

// The progress manager's campaign, over the attribution bridge and the game's analytics: a unit of
// its own, so that the level module's services and the global root's analytics are not compiled in
// one unit (more than a compiler fits in its memory under the sanitizers).

namespace tobrins::startup {

// The lambdas below capture this module, which also owns the manager they go into. The module
// cannot be copied, so the captured pointer stays right for the manager's whole life.
void LevelModule::BuildCampaignManager() {
    analytics::AppsFlyerSdkBridge& appsFlyer =
        ctx_.Parent().Platform().SdkBridges().SdkProvider().AppsFlyerSdk();
    server::CampaignAttribution attribution;
    // The bridge is captured by reference and asked on each call, so a parameter that arrives
    // later is still found.
    attribution.TryGetParamByName = [&appsFlyer](const std::string& name) {
        return appsFlyer.TryGetAppsflyerParamByName(name);
    };
    attribution.ConversionDataSuccessed = appsFlyer.ConversionDataSuccessed();
    attribution.ConversionDataFailed = appsFlyer.ConversionDataFailed();
    // Translates the analytics result into the server's own type, so the manager does not depend
    // on the SDK's. The four flags are matched by position: received and valid without install
    // time but with a campaign is {true, true, false, true}. Swapping two would still compile.
    attribution.ConversionDataInvalidResult = appsFlyer.ConversionDataInvalidResult().Select(
        [](const analytics::AppsFlyerConversionResult& result) {
            return server::CampaignAttribution::Result{result.IsReceived, result.IsValid,
                                                       result.HasInstallTimeData, result.HasCampaignData};
        });
    server::ProgressAndAuthManager& accounts = ctx_.Parent().Accounts().ProgressAndAuthManager();
    server::CampaignFromServer fromServer{[&accounts] { return accounts.UserAppsFlyerData(); },
                                          accounts.CampaignStream()};
    server::AccountAnalytics analytics;
    analytics.SendEvent = [this](const std::string& name,
                                 const server::AccountAnalytics::Parameters& parameters,
                                 bool appMetricaOnly) {
        // The flag picks the audience: true sends the event to AppMetrica alone, false to all the
        // analytics.
        analytics::AnalyticsEventInfo event(name,
                                            appMetricaOnly ? analytics::AnalyticsEventInfo::AppMetricaOnly()
                                                           : analytics::AnalyticsEventInfo::AllAnalytics(),
                                            parameters);
        ctx_.Parent().GlobalAnalytics().TobrinsAnalyticsController().SendEvent(event);
    };
    analytics.ReportError = [this](const std::string& group, const std::string& reason,
                                   const std::string& stackTrace) {
        analytics::AnalyticsController* controller =
            ctx_.Parent().GlobalAnalytics().TobrinsAnalyticsController().Controller();
        // Without a controller the error still reaches the log, but only its group and reason; the
        // stack trace is dropped.
        if (controller == nullptr) {
            platform::log::Logger::Warning("CampaignManager> {}: {}", group, reason);
            return;
        }
        common::ErrorData error{group, reason, stackTrace, {}};
        controller->ReportError(error);
    };
    // The hooks are matched by position: save the global data, reload the A/B tests, reload the
    // config, reload the A/B test events. The three reloads are started and let go with Forget(),
    // so a hook returns without waiting for its reload.
    server::CampaignManagerHooks hooks{
        [this] { ctx_.Parent().Records().GlobalUserDataContainer().ForceSave(); },
        [this] { ctx_.Parent().Reload().AbTestService().Reload().Forget(); },
        [this] { ctx_.Parent().Records().SpecificConfigContainer().Reload().Forget(); },
        [this] { ctx_.Parent().GlobalAnalytics().AbTestsEvents().Reload().Forget(); }};
    campaignManager_ = std::make_unique<server::CampaignManager>(
        ctx_.Parent().Records().GlobalUserDataContainer().Statistics(), std::move(attribution),
        std::move(fromServer), std::move(analytics), std::move(hooks));
}

}  // namespace tobrins::startup
