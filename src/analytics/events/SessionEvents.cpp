/*
 * Reports the start of a run to analytics, and also sends the attribution data that callers hand
 * in. Subscribe makes the five start reports in a fixed order, at most once per run, behind a
 * static flag shared by all instances. The reports draw on values copied at construction, on the
 * statistics record as it stands when they are made, and on the source functions. The SendAf
 * methods stand outside that flag and send on every call.
 */
#include "analytics/events/SessionEvents.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/TobrinsAnalyticsFillCommonFields.h"
#include "analytics/events/VersionEvents.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics::events {

bool SessionEvents::isInitialized_ = false;

// The data values are copied, so later changes to the passed record are not seen here. The
// statistics proxy is held by reference: it must outlive the group, and its counters must be up to
// date before Subscribe runs.
SessionEvents::SessionEvents(IAnalytics& analytics,
                             userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                             SessionEventsSources sources, const SessionEventsData& data)
    : AnalyticsEventBase(analytics, "SessionEvents"),
      statistics_(statistics),
      sources_(std::move(sources)),
      isFirstEnter_(data.IsFirstEnter),
      registrationDate_(data.RegistrationDate),
      mainBalanceVersion_(data.MainBalanceVersion),
      eventBalanceVersion_(data.EventBalanceVersion) {}

void SessionEvents::Subscribe(platform::reactive::CompositeDisposable&) {
    if (isInitialized_) {
        return;
    }
    // Set before the reports are made, so one that fails is not tried again when a later scene
    // start subscribes a new group in the same run.
    isInitialized_ = true;
    // Each report stands alone: one that fails is logged and the others are still made.
    Guard("SendAppLaunch", [this] { SendAppLaunch(); });
    Guard("SendBalanceVersions", [this] { SendBalanceVersions(); });
    Guard("SendFirstLoginOfDay", [this] { SendFirstLoginOfDay(); });
    Guard("SendInstalledPackages", [this] { SendInstalledPackages(); });
    Guard("SendSecondSession", [this] { SendSecondSession(); });
}

// Two records give error false, message "History length is 2" and the entries "reason_1" and
// "reason_2" in the order of Data. With HasError set the message is the error text instead; an
// empty Data leaves just error and message.
platform::json::Value SessionEvents::FormatProcessExitReasons(const SessionExitReasons& reasons) {
    platform::json::Value::Object result;
    result.emplace_back("error", reasons.HasError);
    result.emplace_back("message", reasons.HasError
                                       ? reasons.Error
                                       : fmt::format("History length is {}", reasons.Data.size()));
    int number = 0;
    for (const SessionExitReasons::Record& reason : reasons.Data) {
        platform::json::Value::Object entry;
        entry.emplace_back("reason", reason.Reason);
        entry.emplace_back("description", reason.Description);
        entry.emplace_back("importance", reason.Importance);
        entry.emplace_back("timestamp", reason.Timestamp);
        entry.emplace_back("pss", reason.Pss);
        entry.emplace_back("rss", reason.Rss);
        result.emplace_back(fmt::format("reason_{}", ++number), platform::json::Value(std::move(entry)));
    }
    return platform::json::Value(std::move(result));
}

void SessionEvents::SendAppLaunch() {
    std::optional<SessionExitReasons> reasons =
        sources_.ProcessExitReasons ? sources_.ProcessExitReasons() : std::nullopt;
    if (!reasons) {
        // A source that is not set and one that returns nothing end up the same: an error record,
        // so "exitReasons" is present in either case.
        reasons = SessionExitReasons{true, "The exit history was not read", {}};
    }
    const double realtime = sources_.RealtimeSinceStartup ? sources_.RealtimeSinceStartup() : 0.0;

    AnalyticsEventInfo info("app_launch", AnalyticsEventInfo::AllAnalytics());
    auto& parameters = info.Parameters;
    parameters.insert_or_assign("exitReasons", FormatProcessExitReasons(*reasons));
    parameters.insert_or_assign("isFirstEnter", std::int32_t{isFirstEnter_ ? 1 : 0});
    parameters.insert_or_assign("registrationDate", registrationDate_);
    parameters.insert_or_assign("registrationUtc",
                                TobrinsAnalyticsFillCommonFields::FormatDate(registrationDate_));
    // Whole seconds, cut off and not rounded: 12.9 is sent as 12, and a negative clock value as 0.
    parameters.insert_or_assign("duration", static_cast<std::int32_t>(std::max(0.0, realtime)));
    // The function is tested before the call because calling an empty std::function throws, which
    // would lose the whole launch event over one optional value.
    parameters.insert_or_assign("tapjoy_isConnected",
                                sources_.IsTapJoyConnected && sources_.IsTapJoyConnected());
    parameters.insert_or_assign("tapjoy_points_count", sources_.OfferwallPointsValue
                                                           ? sources_.OfferwallPointsValue()
                                                           : std::int32_t{0});
    Send(info);
}

// Builds both events through VersionEvents, so they have the same name and parameters as the ones
// sent on an upgrade; "event_type" tells main from event balance.
void SessionEvents::SendBalanceVersions() {
    AnalyticsEventInfo main =
        VersionEvents::BalanceVersionEvent(mainBalanceVersion_, VersionEvents::MainBalance);
    Send(main);
    AnalyticsEventInfo event =
        VersionEvents::BalanceVersionEvent(eventBalanceVersion_, VersionEvents::EventBalance);
    Send(event);
}

void SessionEvents::SendFirstLoginOfDay() {
    const int launches = sources_.GetDayCounter(DailyLogin);
    // Counted up before anything is sent. The first launch of a day reads 0, stores 1 and reports;
    // the next reads 1, stores 2 and stops below. Both counter functions are called untested and
    // must be set.
    sources_.SetDayCounter(DailyLogin, launches + 1);
    if (launches != 0) {
        return;
    }
    SendNamed("1st_login_daily");
    const std::int32_t days = statistics_.ReadOnly().VisitedConsecutiveDaysRR;
    // The marker follows the daily event: 3 consecutive days add "RR3", while 2 days add nothing.
    if (std::find(std::begin(TargetDays), std::end(TargetDays), days) != std::end(TargetDays)) {
        SendNamed(fmt::format("RR{}", days));
    }
}

void SessionEvents::SendInstalledPackages() {
    // The count must already include the current launch, so 1 means the first one.
    if (statistics_.ReadOnly().LoginCount != 1) {
        return;
    }
    // The try encloses the whole loop: a lookup that throws ends the search, and events already
    // sent for earlier packages stand.
    try {
        for (const auto& [packageId, eventName] : sources_.PackagesToCheck) {
            if (packageId == sources_.OwnPackageId) {
                continue;
            }
            if (sources_.IsPackageInstalled && sources_.IsPackageInstalled(packageId)) {
                SendNamed(eventName);
            }
        }
    } catch (const std::exception& exception) {
        platform::log::Logger::Error("SessionEvents: the installed applications could not be asked: {}",
                                     exception.what());
    }
}

void SessionEvents::SendSecondSession() {
    if (statistics_.ReadOnly().LoginCount != 2) {
        return;
    }
    const std::chrono::seconds sinceInstall = sources_.TimeSinceInstall();
    // Both limits are strict. A second launch after 9 hours sends both events, after 15 hours just
    // the 24-hour one, and after exactly 24 hours none.
    if (sinceInstall < std::chrono::hours(10)) {
        SendNamed("2ses_in10h");
        SendNamed("2ses_in24h");
    } else if (sinceInstall < std::chrono::hours(24)) {
        SendNamed("2ses_in24h");
    }
}

void SessionEvents::SendNamed(const std::string& name) {
    AnalyticsEventInfo info(name, AnalyticsEventInfo::AllAnalytics());
    Send(info);
}

void SessionEvents::SendAfDebugEvent(const std::string& eventName) {
    AnalyticsEventInfo info(eventName, AnalyticsEventInfo::AppMetricaOnly());
    Send(info);
}

void SessionEvents::SendAfConversionDataEvent(const std::string& campaign, const std::string& mediaSource,
                                              const std::string& adGroupId, const std::string& siteId,
                                              const std::string& adSetId) {
    AnalyticsEventInfo info("af_conversionData", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("campaign", campaign);
    info.Parameters.insert_or_assign("media_source", mediaSource);
    info.Parameters.insert_or_assign("adgroup_id", adGroupId);
    info.Parameters.insert_or_assign("af_siteid", siteId);
    info.Parameters.insert_or_assign("adset_id", adSetId);
    Send(info);
}

void SessionEvents::SendAfServerDataEvent(const std::string& campaign, const std::string& mediaSource) {
    AnalyticsEventInfo info("af_serverData", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("campaign", campaign);
    info.Parameters.insert_or_assign("media_source", mediaSource);
    Send(info);
}

}  // namespace tobrins::analytics::events
