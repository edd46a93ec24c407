/*
 * Builds the scene's three analytics objects from services that belong to the parent project
 * context. The constructor only keeps the context; BindAnalytics does the building, so the
 * parent's analytics and platform modules must be ready before it runs.
 */
#include "startup/roots/game/AnalyticsModule.h"

#include "analytics/AnrAnalyticsBridge.h"
#include "analytics/AnrService.h"
#include "analytics/AnrStateManager.h"
#include "analytics/TobrinsAdRevenueBridge.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/PlatformModule.h"

#include <memory>

namespace tobrins::startup {

AnalyticsModule::AnalyticsModule(GameContext& ctx) : ctx_(ctx) {}

// Defaulted here, where the included headers complete the types that the header only
// forward-declares; unique_ptr needs them complete to delete its objects.
AnalyticsModule::~AnalyticsModule() = default;

void AnalyticsModule::BindAnalytics() {
    // The parent's services are passed on from here and stay owned by the project side; this
    // module owns just the three objects it makes.
    ProjectContext& parent = ctx_.Parent();
    // No rewarded-ad service reports its loads yet: the supervisor starts when the offerwall closes.
    anrStateManager_ = std::make_unique<analytics::AnrStateManager>(
        parent.GlobalAnalytics().AnrService(), std::nullopt,
        platform::reactive::Observable<platform::reactive::Unit>(),
        parent.Platform().SdkBridges().TapJoySdk(), parent.Platform().AnrManager());
    anrAnalyticsBridge_ = std::make_unique<analytics::AnrAnalyticsBridge>(
        parent.GlobalAnalytics().AnrService(), parent.GlobalAnalytics().TobrinsAnalyticsController());
    // No mediation service reports paid impressions yet.
    tobrinsAdRevenueBridge_ = std::make_unique<analytics::TobrinsAdRevenueBridge>(
        parent.GlobalAnalytics().TobrinsAnalyticsController(),
        platform::reactive::Observable<ads::AdRevenueInfo>(),
        platform::reactive::Observable<ads::AdRevenueInfo>(),
        platform::reactive::Observable<ads::AdRevenueInfo>());
}

}  // namespace tobrins::startup
