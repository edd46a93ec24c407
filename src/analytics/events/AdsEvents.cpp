/*
 * Turns the calls of the ad services and the ad offers into analytics events. The services'
 * reports mostly stand alone, while the offers drive one impression at a time: TryStart opens it,
 * TrySetIsAdLoaded marks it as loaded, and TryFinish closes it and resets the flags. The two meet
 * in OnRewardedAdComplete, which also closes the impression. Events about a particular reward pass
 * through SendAdsEvent for their shared parameters.
 */
#include "analytics/events/AdsEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ads/AdSourceExtensions.h"
#include "ads/AdsState.h"
#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Value.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics::events {

namespace {

// A source without an analytics id gives a JSON null, so the key is still sent.
platform::json::Value AdsEventsSourceId(ads::AdSource source) {
    const std::optional<std::string_view> id = ads::AdSourceExtensions::ToAnalyticsId(source);
    return id ? platform::json::Value(*id) : platform::json::Value(nullptr);
}

// Whole seconds, rounded up; what does not fit 32 bits is held at the bound.
std::int32_t AdsEventsWholeSeconds(float duration) {
    const double seconds = std::ceil(static_cast<double>(duration));
    // Written as a negated comparison so that NaN gives 0 as well, along with zero and negative
    // durations.
    if (!(seconds > 0.0)) {
        return 0;
    }
    // The bound is tested before the cast, because converting a double that does not fit the
    // integer is undefined. A duration of 12.1 gives 13.
    return seconds >= static_cast<double>(std::numeric_limits<std::int32_t>::max())
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(seconds);
}

}  // namespace

AdsEvents::AdsEvents(IAnalytics& analytics, AdsEventsSources sources)
    : AnalyticsEventBase(analytics, "AdsEvents"), sources_(std::move(sources)) {}

void AdsEvents::OnAvailable(bool /*isAvailable*/) {}

void AdsEvents::OnRequested(const ads::AdsData& data) {
    AnalyticsEventInfo info("ad_requested", AnalyticsEventInfo::NonAppMetricaAnalytics());
    info.Parameters.insert_or_assign("id", AdsEventsSourceId(data.AdSource));
    Send(info);
}

void AdsEvents::OnNoAds(const ads::AdsData& data) {
    AnalyticsEventInfo info("ad_no_ads", AnalyticsEventInfo::AllAnalytics());
    SendAdsEvent(info, data);
}

void AdsEvents::OnFailed(const ads::AdsData& data, const ads::AdsResult& result) {
    if (!result.IsFailed()) {
        return;
    }
    const char* name = nullptr;
    // This test comes first, so an uninitialized result is reported as "ad_failed" even if its
    // state is Canceled. "ad_canceled" needs an initialized result.
    if (!result.IsInitialized) {
        name = "ad_failed";
    } else if (result.State == ads::AdsState::InProgress || result.State == ads::AdsState::Failed) {
        name = "ad_failed";
    } else if (result.State == ads::AdsState::Canceled) {
        name = "ad_canceled";
    }
    if (name == nullptr) {
        // An idle or succeeded attempt without a loaded ad: no failure event fits it.
        platform::log::Logger::Warning("AdsEvents> no failure event for an ad of state {}; nothing sent",
                                       ads::ToString(result.State));
        return;
    }
    AnalyticsEventInfo info(name, AnalyticsEventInfo::AllAnalytics());
    SendAdsEvent(info, data);
}

void AdsEvents::OnRewardedAdComplete(const ads::AdsData& /*data*/, const ads::AdsResult& result,
                                     std::int64_t duration) {
    if (result.State != ads::AdsState::Succeeded) {
        return;
    }
    // Closing the impression here keeps a later TryFinish from sending "ad_nofill" or
    // "ad_minimized" for an ad that was watched. It happens before the statistics check, so it
    // holds without a statistics source too.
    impressionIsActive_ = false;
    if (!sources_.Statistics) {
        return;
    }
    // A reference into the record, so the increment below changes the stored count.
    userdata::StatisticsData& statistics = sources_.Statistics().ReadWrite();
    // The counter stops at the maximum, since going past it would overflow a signed integer.
    if (statistics.AdWatchCounter < std::numeric_limits<std::int32_t>::max()) {
        ++statistics.AdWatchCounter;
    }
    const std::int32_t count = statistics.AdWatchCounter;
    // Without a source the time is the largest possible, which fails the 24-hour test and rules
    // out milestones.
    const std::chrono::seconds sinceInstall =
        sources_.TimeSinceInstall ? sources_.TimeSinceInstall() : std::chrono::seconds::max();
    // Both conditions must hold: the 6th ad five hours after the install sends "ad_watched_6", the
    // 7th sends no milestone, and neither does the 6th at exactly 24 hours.
    if (sinceInstall < std::chrono::hours(24) &&
        std::find(MarketingMilestones.begin(), MarketingMilestones.end(), count) !=
            MarketingMilestones.end()) {
        AnalyticsEventInfo milestone("ad_watched_" + std::to_string(count),
                                     AnalyticsEventInfo::AllAnalytics());
        Send(milestone);
    }
    AnalyticsEventInfo info("ad_watched_notime", AnalyticsEventInfo::NonAppMetricaAnalytics());
    info.Parameters.insert_or_assign("duration", platform::json::Value(duration));
    Send(info);
}

void AdsEvents::OnAfterAds(float duration, ads::AdsReward rewardState, ads::AdSource adSource) {
    AnalyticsEventInfo info("ad_duration", AnalyticsEventInfo::OstrelOnly());
    info.Parameters.insert_or_assign("id", AdsEventsSourceId(adSource));
    info.Parameters.insert_or_assign("duration", platform::json::Value(AdsEventsWholeSeconds(duration)));
    // The status is sent as text, and every reward state other than Regular gives "0".
    info.Parameters.insert_or_assign("status", rewardState == ads::AdsReward::Regular ? "1" : "0");
    Send(info);
}

// The flag waits for the next TryStart that opens an impression, which sends "ad_available" first.
// TryFinish drops it if none came.
void AdsEvents::RegisterFreeImpression() {
    freeImpression_ = true;
}

// Opens an impression unless one is already open, so repeated calls send nothing more until it is
// closed.
void AdsEvents::TryStart(const ads::AdsData& data) {
    if (impressionIsActive_) {
        return;
    }
    if (freeImpression_) {
        AnalyticsEventInfo available("ad_available", AnalyticsEventInfo::NonAppMetricaAnalytics());
        SendAdsEvent(available, data);
    }
    AnalyticsEventInfo info("ad_init_impression", AnalyticsEventInfo::NonAppMetricaAnalytics());
    // The value is 1 when the source differs from that of the last start. If the same offer starts
    // again after a completed ad, without a TryFinish in between, it is 0.
    info.Parameters.insert_or_assign(
        "window_open", platform::json::Value(std::int32_t{lastSource_ != data.AdSource ? 1 : 0}));
    SendAdsEvent(info, data);
    impressionIsActive_ = true;
    freeImpression_ = false;
    lastSource_ = data.AdSource;
}

// Only a load during an open impression counts, and a later false does not take it back.
void AdsEvents::TrySetIsAdLoaded(bool isLoaded) {
    if (impressionIsActive_ && isLoaded) {
        isAdLoaded_ = true;
    }
}

void AdsEvents::SendAdsRewardEvent(const ads::AdsData& data) {
    // Without a source, ads count as enabled and the type is 1.
    const bool adsDisabled = sources_.AreAdsDisabled && sources_.AreAdsDisabled();
    AnalyticsEventInfo info("ad_reward_get", AnalyticsEventInfo::NonAppMetricaAnalytics());
    info.Parameters.insert_or_assign("type", platform::json::Value(std::int32_t{adsDisabled ? 2 : 1}));
    SendAdsEvent(info, data);
}

// An open impression that never loaded sends "ad_nofill" and then "ad_minimized"; a loaded one
// sends only the latter.
void AdsEvents::TryFinish(const ads::AdsData& data) {
    if (impressionIsActive_) {
        if (!isAdLoaded_) {
            AnalyticsEventInfo noFill("ad_nofill", AnalyticsEventInfo::AllAnalytics());
            noFill.Parameters.insert_or_assign("source", AdsEventsSourceId(data.AdSource));
            Send(noFill);
        }
        AnalyticsEventInfo minimized("ad_minimized", AnalyticsEventInfo::NonAppMetricaAnalytics());
        SendAdsEvent(minimized, data);
    }
    // The reset also runs when no impression is open. With the last source Undefined, the next
    // start from a real source sends "window_open" as 1.
    impressionIsActive_ = false;
    freeImpression_ = false;
    lastSource_ = ads::AdSource::Undefined;
    isAdLoaded_ = false;
}

void AdsEvents::SendAdsEvent(AnalyticsEventInfo& info, const ads::AdsData& data) const {
    info.Parameters.insert_or_assign("id", AdsEventsSourceId(data.AdSource));
    if (!data.Reward.empty()) {
        info.Parameters.insert_or_assign("reward_type", platform::json::Value(data.Reward));
    }
    // Coins are known under two reward names, and both are held back: reward "coins" with amount
    // "500" sends the type without the amount.
    if (!data.Amount.empty() && data.Reward != "Runtime.Entities.Coin" && data.Reward != "coins") {
        info.Parameters.insert_or_assign("amount", platform::json::Value(data.Amount));
    }
    Send(info);
}

}  // namespace tobrins::analytics::events
