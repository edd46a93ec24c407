#pragma once

#include <cstdint>

#include "analytics/AnalyticsConfig.h"
#include "analytics/IAnalyticsModule.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics {

class FacebookSdkBridge;

// The social back end: the marketing events by name alone, and purchases, once its SDK runs.
class FacebookAnalyticsAdapter final : public IAnalyticsModule {
public:
    // The focus event outlives the adapter; without one the app is not activated on focus loss.
    FacebookAnalyticsAdapter(const AnalyticsConfig& config, FacebookSdkBridge& bridge,
                             platform::reactive::Event<bool>* applicationFocus);
    ~FacebookAnalyticsAdapter() override;

    platform::task::Task<> Initialize() override;
    void SendEvent(AnalyticsEventInfo& eventInfo) override;
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) override;
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized_;
    }
    void Dispose() override {}

private:
    AnalyticsConfig config_;
    FacebookSdkBridge& bridge_;
    platform::reactive::Event<bool>* applicationFocus_;
    std::uint64_t focusToken_ = 0;
    platform::reactive::Subject<platform::reactive::Unit> initialized_;
};

}  // namespace tobrins::analytics
