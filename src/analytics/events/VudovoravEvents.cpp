/*
 * Turns the three vudovorav streams into analytics events: Subscribe ties each stream to one
 * handler, and the handler builds an event, fills its parameters and passes it to Send. The
 * milestone and end handlers share DurationText for their stage time, while the start handler may
 * widen the list of targets first. No state is kept between events, so each one depends on its own
 * message alone.
 */
#include "analytics/events/VudovoravEvents.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "analytics/AnalyticsEventInfo.h"
#include "common/AnalyticsName.h"
#include "platform/json/Value.h"

namespace tobrins::analytics::events {

VudovoravEvents::VudovoravEvents(IAnalytics& analytics, const IVudovoravStreams& vudovorav)
    : AnalyticsEventBase(analytics, "VudovoravEvents"), vudovorav_(vudovorav) {}

// Splits the milliseconds by division and remainder, hours wrapping at 24 into days. For example,
// 93784005 ms is 1 day, 2 h, 3 min, 4 s and 5 ms and gives "1.02:03:04.0050000"; -1500 ms gives
// "-00:00:01.5000000".
std::string VudovoravEvents::DurationText(std::chrono::milliseconds time) {
    const std::int64_t total = time.count();
    // The negation is done in unsigned arithmetic because the smallest 64-bit value has no
    // positive counterpart and negating it as signed would overflow.
    const std::uint64_t magnitude =
        total < 0 ? 0 - static_cast<std::uint64_t>(total) : static_cast<std::uint64_t>(total);
    const std::uint64_t millis = magnitude % 1000;
    const std::uint64_t seconds = magnitude / 1000 % 60;
    const std::uint64_t minutes = magnitude / 60000 % 60;
    const std::uint64_t hours = magnitude / 3600000 % 24;
    const std::uint64_t days = magnitude / 86400000;
    std::string text = total < 0 ? "-" : "";
    // Days and the fraction are left out when zero, so a zero duration is "00:00:00".
    if (days > 0) {
        text += fmt::format("{}.", days);
    }
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (millis > 0) {
        // Seven digits of a second, as the standard form writes them.
        text += fmt::format(".{:03}0000", millis);
    }
    return text;
}

// The callbacks capture this and the streams are held by reference, so the subscriptions have to
// end before this object does.
void VudovoravEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(
        vudovorav_.MilestoneStream().Subscribe([this](const VudovoravAnalytics::Milestone& milestone) {
            Guard("OnVudovoravMilestone", [&] { OnVudovoravMilestone(milestone); });
        }));
    disposable.Add(vudovorav_.StartStream().Subscribe([this](const VudovoravAnalytics::Start& start) {
        Guard("OnVudovoravStart", [&] { OnVudovoravStart(start); });
    }));
    disposable.Add(vudovorav_.EndStream().Subscribe([this](const VudovoravAnalytics::End& end) {
        Guard("OnVudovoravEnd", [&] { OnVudovoravEnd(end); });
    }));
}

void VudovoravEvents::OnVudovoravStart(const VudovoravAnalytics::Start& start) const {
    AnalyticsTargets targets = AnalyticsEventInfo::AppMetricaAndOstrel();
    if (start.Level == 0) {
        // The names are copied and AppsFlyer is appended to the copy, which leaves the list behind
        // the original handle as it was.
        std::vector<common::AnalyticsName> withAppsFlyer(targets->begin(), targets->end());
        withAppsFlyer.push_back(common::AnalyticsName::AppsFlyer);
        targets = AnalyticsEventInfo::Targets(std::move(withAppsFlyer));
    }
    AnalyticsEventInfo info("vudovorav_start", std::move(targets));
    info.Parameters.insert_or_assign("vudovoravLevel", platform::json::Value(start.Level));
    Send(info);
}

void VudovoravEvents::OnVudovoravMilestone(const VudovoravAnalytics::Milestone& milestone) const {
    AnalyticsEventInfo info("vudovorav_milestone", AnalyticsEventInfo::AppMetricaAndOstrel());
    info.Parameters.insert_or_assign("vudovoravLevel", platform::json::Value(milestone.Level));
    info.Parameters.insert_or_assign("stage_time", platform::json::Value(DurationText(milestone.Time)));
    info.Parameters.insert_or_assign("milestone", platform::json::Value(milestone.Index));
    Send(info);
}

void VudovoravEvents::OnVudovoravEnd(const VudovoravAnalytics::End& end) const {
    AnalyticsEventInfo info("vudovorav_end", AnalyticsEventInfo::AppMetricaAndOstrel());
    info.Parameters.insert_or_assign("vudovoravLevel", platform::json::Value(end.Level));
    info.Parameters.insert_or_assign("stage_time", platform::json::Value(DurationText(end.Time)));
    info.Parameters.insert_or_assign("points", platform::json::Value(end.Points));
    Send(info);
}

}  // namespace tobrins::analytics::events
