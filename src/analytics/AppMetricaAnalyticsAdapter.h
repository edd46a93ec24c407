#pragma once

#include <optional>
#include <string>

#include "analytics/AppMetricaProfileIdType.h"
#include "analytics/IAdRevenuePaidListener.h"
#include "analytics/IAnalyticsModule.h"
#include "analytics/IAppMetricaSdk.h"
#include "analytics/IErrorAnalytics.h"
#include "analytics/IServerAnalytics.h"
#include "analytics/IUserProfileAnalytics.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics {

// The metrics back end: every event with all its parameters, errors, revenue, ad revenue, the
// install's attribution and the player's profile. Its SDK is activated when the adapter is made.
class AppMetricaAnalyticsAdapter final : public IAnalyticsModule,
                                         public IAdRevenuePaidListener<AppMetricaAdRevenue>,
                                         public IErrorAnalytics,
                                         public IUserProfileAnalytics,
                                         public IServerAnalytics {
public:
    AppMetricaAnalyticsAdapter(IAppMetricaSdk& sdk, analytics::AppMetricaProfileIdType profileIdType,
                               bool isFirstEnter, std::string apiKey = {});
    ~AppMetricaAnalyticsAdapter() override;

    platform::task::Task<> Initialize() override;
    void SendEvent(AnalyticsEventInfo& eventInfo) override;
    // An unreadable receipt is logged and the revenue goes without it.
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) override;
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized_;
    }
    void Dispose() override;
    void OnAdRevenuePaid(const AppMetricaAdRevenue& record) override;
    void ReportError(common::ErrorData& errorData) override;
    void SetUserProfile(const userdata::IAnalyticsUserProfileSource& source) override;
    void SetProfileId(const std::string& id) override;
    void SetServerData(IServerAnalyticsData& data) override;

    void SendConversionData(const std::string& conversionData);
    void HandleLogError(const std::string& condition, const std::string& stackTrace);

    // The activation settings of the player's first start or a later one.
    static AppMetricaActivationSettings ActivationSettings(bool isFirstEnter, std::string apiKey);
    // The price in millionths, the fraction dropped.
    static std::int64_t PriceMicros(double localizedPrice);
    // The group a log error is reported under.
    static std::string LogErrorGroup(const std::string& condition);
    // The receipt's data and signature; nothing when the text is no such object.
    static std::optional<std::pair<std::string, std::string>> ReadReceipt(const std::string& receipt);

private:
    void ReportServerUid(std::int32_t uid);

    IAppMetricaSdk& sdk_;
    analytics::AppMetricaProfileIdType profileIdType_;
    IServerAnalyticsData* serverData_ = nullptr;
    platform::reactive::SerialDisposable serverIdSubscription_;
    platform::reactive::Subject<platform::reactive::Unit> initialized_;
};

}  // namespace tobrins::analytics
