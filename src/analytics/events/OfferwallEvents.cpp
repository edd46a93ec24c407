/*
 * Turns the activity of two offerwalls, TapJoy and BitLabs, into analytics events, and their
 * rewards also into ad-revenue records. Subscribe connects the service streams to handlers that
 * funnel into SendOpened, SendRevenue and OnAdRevenuePaid. TapJoy reports only gems, so its dollar
 * revenue is worked out from the current bonus level, while BitLabs delivers the value itself. The
 * bonus level and points are read from the sources when an event is built, not kept here. Clicks
 * have no stream and come in through OnClicked.
 */
#include "analytics/events/OfferwallEvents.h"

#include <array>
#include <charconv>
#include <map>
#include <utility>

#include "ads/IBitLabsOfferwallService.h"
#include "ads/IOfferwallStateService.h"
#include "ads/ITapJoySdk.h"
#include "analytics/AnalyticsEventInfo.h"
#include "analytics/AppsFlyerAdRevenueData.h"
#include "analytics/IAppMetricaSdk.h"
#include "platform/json/Value.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics::events {

namespace {

using common::AnalyticsName;

// A single-precision amount as the number its shortest text names (1.3333334, not the float's
// 1.33333337306...), which is what the back ends show for it.
double OfferwallSinglePrecision(double value) {
    // 32 characters hold the shortest text of any float, so the conversion cannot run out of room.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), static_cast<float>(value));
    // Starting from the input means a failed parse returns the value unchanged, since from_chars
    // leaves its target alone on error.
    double parsed = value;
    std::from_chars(text.data(), written.ptr, parsed);
    return parsed;
}

// Openings and clicks share this list; AppsFlyer is added only for revenue. The static is built on
// the first call and reused afterwards.
const AnalyticsTargets& OfferwallOpenTargets() {
    static const AnalyticsTargets targets =
        AnalyticsEventInfo::Targets({AnalyticsName::AppMetrica, AnalyticsName::Ostrel});
    return targets;
}

const AnalyticsTargets& OfferwallRevenueTargets() {
    static const AnalyticsTargets targets = AnalyticsEventInfo::Targets(
        {AnalyticsName::AppMetrica, AnalyticsName::Ostrel, AnalyticsName::AppsFlyer});
    return targets;
}

}  // namespace

OfferwallEvents::OfferwallEvents(IAnalytics& analytics, OfferwallEventsSources sources)
    : AnalyticsEventBase(analytics, "OfferwallEvents"), sources_(std::move(sources)) {}

// The rate grows with the bonus so that extra gems do not count as extra money: 50 gems without a
// bonus, 75 at Bonus50Percent and 150 at BonusX3 all come to 1 dollar.
double OfferwallEvents::GemsPerDollar(ads::OfferwallType type) {
    switch (type) {
        case ads::OfferwallType::Bonus50Percent:
            return 75.0;
        case ads::OfferwallType::BonusX3:
            return 150.0;
        default:
            return 50.0;
    }
}

void OfferwallEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // Either service may be null; its streams are then skipped and the other wall still reports.
    // The handlers capture this, so the subscriptions must be disposed before the object goes
    // away.
    if (sources_.TapJoy != nullptr) {
        disposable.Add(sources_.TapJoy->OnRewardedStream().Subscribe(
            [this](std::int32_t gems) { Guard("OnRevenue", [&] { OnRevenue(gems); }); }));
        disposable.Add(sources_.TapJoy->OfferWallShowedStream().Subscribe(
            [this](const ads::TapJoyResultData& result) { Guard("OnOpened", [&] { OnOpened(result); }); }));
    }
    if (sources_.BitLabs != nullptr) {
        disposable.Add(
            sources_.BitLabs->OnOfferwallShown().Subscribe([this](const platform::reactive::Unit&) {
                // This stream carries no result to check, so each showing is sent, unlike TapJoy,
                // where OnOpened filters on Success.
                Guard("OnBitLabsOpened", [&] { SendOpened("BitLabs"); });
            }));
        disposable.Add(
            sources_.BitLabs->OnRewarded().Subscribe([this](const std::pair<float, std::int32_t>& reward) {
                Guard("OnBitLabsRevenue", [&] { OnBitLabsRevenue(reward.first, reward.second); });
            }));
    }
}

void OfferwallEvents::OnClicked() const {
    AnalyticsEventInfo info("offerwall_click", OfferwallOpenTargets());
    info.Parameters.insert_or_assign("type", platform::json::Value(PlayerType()));
    info.Parameters.insert_or_assign("id", platform::json::Value(PointsId()));
    SendAndLog(info);
}

void OfferwallEvents::OnOpened(const ads::TapJoyResultData& result) const {
    if (result.Success) {
        SendOpened("TapJoy");
    }
}

// Both walls send the same event name; offerwallType is what tells them apart.
void OfferwallEvents::SendOpened(const char* offerwallType) const {
    AnalyticsEventInfo info("offerwall_open", OfferwallOpenTargets());
    info.Parameters.insert_or_assign("type", platform::json::Value(PlayerType()));
    info.Parameters.insert_or_assign("id", platform::json::Value(PointsId()));
    info.Parameters.insert_or_assign("offerwallType", offerwallType);
    SendAndLog(info);
}

void OfferwallEvents::OnRevenue(std::int32_t gems) const {
    // 100 gems at Bonus50Percent give 100 / 75 = 1.3333..., which the event shows as 1.3333334,
    // while the ad-revenue record gets the unrounded double.
    const double revenue = static_cast<double>(gems) / GemsPerDollar(CurrentType());
    SendRevenue(revenue, gems, "TapJoy");
    OnAdRevenuePaid("TapJoy", gems, revenue);
}

void OfferwallEvents::OnBitLabsRevenue(float value, std::int32_t gems) const {
    SendRevenue(value, gems, "BitLabs");
    OnAdRevenuePaid("BitLabs", gems, value);
}

void OfferwallEvents::SendRevenue(double value, std::int32_t gems, const char* offerwallType) const {
    AnalyticsEventInfo info("offerwall_revenue", OfferwallRevenueTargets());
    // A BitLabs value arrives as a float widened to double, so 0.1 would read 0.10000000149...;
    // the round trip through text brings back 0.1.
    info.Parameters.insert_or_assign("value", platform::json::Value(OfferwallSinglePrecision(value)));
    info.Parameters.insert_or_assign("currency", "USD");
    info.Parameters.insert_or_assign("amount", platform::json::Value(gems));
    info.Parameters.insert_or_assign("type", platform::json::Value(PlayerType()));
    info.Parameters.insert_or_assign("offerwallType", offerwallType);
    SendAndLog(info);
}

void OfferwallEvents::OnAdRevenuePaid(const std::string& networkName, std::int32_t gems,
                                      double revenue) const {
    // The offerwall_revenue event has already gone out by now; a reward of zero or negative gems
    // only skips the ad-revenue records.
    if (gems < 1) {
        return;
    }
    const std::string placement = sources_.TapJoy != nullptr ? sources_.TapJoy->CurrentPlacementName() : "";
    // Calling an empty std::function throws, so each sender is tested on its own and one can be
    // set without the other.
    if (sources_.SendAppMetricaAdRevenue) {
        AppMetricaAdRevenue metrics;
        metrics.Revenue = revenue;
        metrics.Currency = "USD";
        metrics.AdNetwork = networkName;
        metrics.AdPlacementId = placement;
        metrics.AdType = "Rewarded";
        sources_.SendAppMetricaAdRevenue(metrics);
    }
    if (sources_.SendAppsFlyerAdRevenue) {
        AppsFlyerAdRevenueData attribution;
        attribution.EventRevenue = revenue;
        attribution.MediationNetwork = CustomMediationNetwork;
        attribution.MonetizationNetwork = networkName;
        attribution.RevenueCurrency = "USD";
        attribution.AdditionalParameters = std::map<std::string, std::string>{{"Placement", placement}};
        sources_.SendAppsFlyerAdRevenue(attribution);
    }
}

// Without a state service the type is NoOfferwall, which GemsPerDollar rates at 50 and PlayerType
// reports as 0 with an error in the log.
ads::OfferwallType OfferwallEvents::CurrentType() const {
    return sources_.OfferwallState != nullptr ? sources_.OfferwallState->Type().Value()
                                              : ads::OfferwallType::NoOfferwall;
}

std::int32_t OfferwallEvents::PlayerType() const {
    const ads::OfferwallType type = CurrentType();
    if (type == ads::OfferwallType::Basic || type == ads::OfferwallType::Bonus50Percent ||
        type == ads::OfferwallType::BonusX3) {
        return static_cast<std::int32_t>(type);
    }
    platform::log::Logger::Error("Offerwall type not defined!");
    return 0;
}

std::int32_t OfferwallEvents::PointsId() const {
    return sources_.LastOfferwallPoints ? sources_.LastOfferwallPoints() : 0;
}

void OfferwallEvents::SendAndLog(AnalyticsEventInfo& info) const {
    // Logging comes after Send, so the text shows the parameters as they stand once Send has
    // returned.
    Send(info);
    platform::log::Logger::Log("OfferwallEvents send: {};\n{}", info.Name, info.ToString());
}

}  // namespace tobrins::analytics::events
