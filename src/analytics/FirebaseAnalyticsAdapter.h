#pragma once

#include "analytics/AnalyticsConfig.h"
#include "analytics/IAdRevenuePaidListener.h"
#include "analytics/IAnalyticsModule.h"
#include "analytics/IFirebaseAnalyticsSdk.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics {

// The app analytics back end: every event with its parameters as texts, marketing events by
// their standard names alone; and the ad impressions.
class FirebaseAnalyticsAdapter final : public IAnalyticsModule,
                                       public IAdRevenuePaidListener<FirebaseParameters> {
public:
    FirebaseAnalyticsAdapter(const AnalyticsConfig& config, IFirebaseAnalyticsSdk& sdk);

    platform::task::Task<> Initialize() override;
    void SendEvent(AnalyticsEventInfo& eventInfo) override;
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo&) override {}
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized_;
    }
    void Dispose() override {}
    void OnAdRevenuePaid(const FirebaseParameters& parameters) override;

private:
    AnalyticsConfig config_;
    IFirebaseAnalyticsSdk& sdk_;
    platform::reactive::Subject<platform::reactive::Unit> initialized_;
};

}  // namespace tobrins::analytics
