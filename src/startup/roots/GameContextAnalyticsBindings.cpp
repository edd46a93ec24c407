#include "startup/roots/GameContext.h"

#include <memory>

#include "analytics/AnrAnalyticsBridge.h"
#include "analytics/AnrService.h"
#include "analytics/AnrStateManager.h"
#include "analytics/TobrinsAdRevenueBridge.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "startup/roots/GlobalSdkBridges.h"

namespace tobrins::startup {

void GameContext::BindAnalytics() {
    ProjectContext& parent = Parent();
    // No rewarded-ad service reports its loads yet: the supervisor starts when the offerwall closes.
    anrStateManager_ = std::make_unique<analytics::AnrStateManager>(
        parent.AnrService(), std::nullopt, platform::reactive::Observable<platform::reactive::Unit>(),
        parent.SdkBridges().TapJoySdk(), parent.AnrManager());
    anrAnalyticsBridge_ = std::make_unique<analytics::AnrAnalyticsBridge>(
        parent.AnrService(), parent.TobrinsAnalyticsController());
    // No mediation service reports paid impressions yet.
    tobrinsAdRevenueBridge_ = std::make_unique<analytics::TobrinsAdRevenueBridge>(
        parent.TobrinsAnalyticsController(), platform::reactive::Observable<ads::AdRevenueInfo>(),
        platform::reactive::Observable<ads::AdRevenueInfo>(),
        platform::reactive::Observable<ads::AdRevenueInfo>());
}

}  // namespace tobrins::startup
