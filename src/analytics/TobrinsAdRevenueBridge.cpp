/*
 * Listens to the rewarded, banner and interstitial revenue streams and handles each impression in
 * one fixed path. The impression is republished first, then sent as a game event, and last handed
 * to the controller as three separate revenue records. The game event goes out for every
 * impression, but the records need a revenue that is not negative and an existing controller.
 */
#include "analytics/TobrinsAdRevenueBridge.h"

#include "analytics/AppsFlyerAdRevenueData.h"
#include "analytics/IAppMetricaSdk.h"
#include "analytics/IFirebaseAnalyticsSdk.h"
#include "analytics/TobrinsAnalyticsController.h"

namespace tobrins::analytics {

namespace {

// The attribution SDK's code of the ad mediation.
constexpr std::uint64_t ApplovinMaxMediation = 3;

}  // namespace

TobrinsAdRevenueBridge::TobrinsAdRevenueBridge(
    TobrinsAnalyticsController& analytics, platform::reactive::Observable<ads::AdRevenueInfo> rewarded,
    platform::reactive::Observable<ads::AdRevenueInfo> banner,
    platform::reactive::Observable<ads::AdRevenueInfo> interstitial)
    : analytics_(analytics),
      rewarded_(std::move(rewarded)),
      banner_(std::move(banner)),
      interstitial_(std::move(interstitial)) {}

// All three streams share one handler, which tells them apart by the impression's own Type. The
// callbacks capture this, so the subscriptions held by the disposable must end before the bridge
// does.
void TobrinsAdRevenueBridge::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    for (const auto* stream : {&rewarded_, &banner_, &interstitial_}) {
        disposable.Add(stream->Subscribe([this](const ads::AdRevenueInfo& info) { OnAdRevenuePaid(info); }));
    }
}

void TobrinsAdRevenueBridge::OnAdRevenuePaid(const ads::AdRevenueInfo& info) {
    const ads::AdImpressionInfo& ad = info.Info;
    // Published ahead of the early returns below, so listeners also hear of impressions that
    // produce no revenue records.
    adRevenuePaid_.OnNext(info);

    // Banner impressions leave AppMetrica out of this event; the other sources reach every back
    // end.
    AnalyticsEventInfo event("ad_revenue_watched", info.Type == ads::AdRevenueSource::Banner
                                                       ? AnalyticsEventInfo::NonAppMetricaAnalytics()
                                                       : AnalyticsEventInfo::AllAnalytics());
    event.Parameters.insert_or_assign("id", platform::json::Value(ad.Placement));
    event.Parameters.insert_or_assign("Revenue", platform::json::Value(ad.Revenue));
    // The network details travel as one nested object under "ad_info", not as separate event
    // parameters.
    platform::json::Value details = platform::json::Value::MakeObject();
    details.Append("NetworkName", ad.NetworkName);
    details.Append("AdFormat", ad.AdFormat);
    details.Append("NetworkPlacement", ad.NetworkPlacement);
    details.Append("CreativeIdentifier", ad.CreativeIdentifier);
    details.Append("AdUnitIdentifier", ad.AdUnitIdentifier);
    event.Parameters.insert_or_assign("ad_info", std::move(details));
    analytics_.SendEvent(event);

    // A negative revenue still appears in the event above but is kept out of the revenue records.
    // Zero passes and is recorded.
    if (ad.Revenue < 0) {
        return;
    }
    // Before the set-up begins there is no controller. SendEvent has its own path for that case,
    // but the revenue records are not queued here and are simply not sent.
    AnalyticsController* controller = analytics_.Controller();
    if (controller == nullptr) {
        return;
    }
    AppMetricaAdRevenue metrics;
    metrics.Revenue = ad.Revenue;
    metrics.Currency = "USD";
    metrics.Precision = ad.RevenuePrecision;
    metrics.AdNetwork = ad.NetworkName;
    metrics.AdType = "Rewarded";
    metrics.AdPlacementId = ad.Placement;
    metrics.AdUnitId = ad.AdUnitIdentifier;
    // The argument's type picks the overload, here and in the two calls below, so each record goes
    // out in its own format.
    controller->TrySendAdRevenue(metrics);

    AppsFlyerAdRevenueData attribution;
    attribution.MediationNetwork = ApplovinMaxMediation;
    attribution.EventRevenue = ad.Revenue;
    attribution.MonetizationNetwork = ad.NetworkName;
    attribution.RevenueCurrency = "USD";
    attribution.AdditionalParameters = std::map<std::string, std::string>{
        {"Placement", ad.Placement},
        {"NetworkPlacement", ad.NetworkPlacement},
        {"AdUnitIdentifier", ad.AdUnitIdentifier},
        {"RevenuePrecision", ad.RevenuePrecision},
    };
    controller->TrySendAdRevenue(attribution);

    // The revenue is passed as a number, while the other values are optional strings.
    const FirebaseParameters firebase = {
        {"ad_platform", std::optional<std::string>("AppLovin")},
        {"ad_source", std::optional<std::string>(ad.NetworkName)},
        {"ad_unit_name", std::optional<std::string>(ad.AdUnitIdentifier)},
        {"ad_format", std::optional<std::string>(ad.AdFormat)},
        {"value", ad.Revenue},
        {"currency", std::optional<std::string>("USD")},
    };
    controller->TrySendAdRevenue(firebase);
}

}  // namespace tobrins::analytics
