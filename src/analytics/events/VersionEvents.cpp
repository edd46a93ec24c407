/*
 * Reports a changed balance version, separately for the main game and the live event. Subscribe
 * ties each upgrade stream to OnVersionChanged with its own type number, and BalanceVersionEvent
 * builds the event to send.
 */
#include "analytics/events/VersionEvents.h"

#include <utility>

#include "analytics/AnalyticsEventInfo.h"

namespace tobrins::analytics::events {

VersionEvents::VersionEvents(IAnalytics& analytics, VersionEventsSources sources)
    : AnalyticsEventBase(analytics, "VersionEvents"), sources_(std::move(sources)) {}

// Uses no instance state, so SessionEvents can build the same event for its start-of-run report
// without a VersionEvents object.
AnalyticsEventInfo VersionEvents::BalanceVersionEvent(const std::string& version, std::int32_t eventType) {
    AnalyticsEventInfo info("balance_version", AnalyticsEventInfo::NonAppMetricaAnalytics());
    info.Parameters.insert_or_assign("version", version);
    info.Parameters.insert_or_assign("event_type", eventType);
    return info;
}

void VersionEvents::OnVersionChanged(const std::string& currentVersion, std::int32_t eventType) {
    AnalyticsEventInfo info = BalanceVersionEvent(currentVersion, eventType);
    Send(info);
}

// Each stream carries just the version text; the constant given here is what marks it as main or
// event.
void VersionEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.MainVersionUpgraded.Subscribe([this](const std::string& version) {
        Guard("OnVersionChanged", [&] { OnVersionChanged(version, MainBalance); });
    }));
    disposable.Add(sources_.EventVersionUpgraded.Subscribe([this](const std::string& version) {
        Guard("OnVersionChanged", [&] { OnVersionChanged(version, EventBalance); });
    }));
}

}  // namespace tobrins::analytics::events
