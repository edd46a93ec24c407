#pragma once

#include <map>
#include <string>

#include "analytics/AnalyticsConfig.h"
#include "analytics/AppsFlyerAdRevenueData.h"
#include "analytics/IAdRevenuePaidListener.h"
#include "analytics/IAnalyticsModule.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics {

class AppsFlyerSdkBridge;

// The attribution back end: only the marketing events, under the service's standard names, and
// purchases and ad revenue.
class AppsFlyerAnalyticsAdapter final : public IAnalyticsModule,
                                        public IAdRevenuePaidListener<AppsFlyerAdRevenueData> {
public:
    AppsFlyerAnalyticsAdapter(const AnalyticsConfig& config, AppsFlyerSdkBridge& bridge,
                              bool isDebugBuild = false);

    platform::task::Task<> Initialize() override;
    void SendEvent(AnalyticsEventInfo& eventInfo) override;
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) override;
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized_;
    }
    void Dispose() override {}
    void OnAdRevenuePaid(const AppsFlyerAdRevenueData& record) override;

    std::string GetAppsFlyerId() const;

    // The values the service gets with an event; throws when a field it needs is missing or of
    // another type.
    static std::map<std::string, std::string> Values(const std::string& appsFlyerName,
                                                     const AnalyticsEventInfo& eventInfo);

private:
    AnalyticsConfig config_;
    AppsFlyerSdkBridge& bridge_;
    bool isDebugBuild_;
    const std::map<std::string, std::string> fallbackValues_;
    platform::reactive::Subject<platform::reactive::Unit> initialized_;
};

}  // namespace tobrins::analytics
