/*
 * Tracks which campaigns config is in use and reports it when that is first needed, updated or
 * lost. Queries and remote updates both lead to SendDataEvent, which reads the sources afresh and
 * stores the outcome in isRemoteReading_. Later queries compare that stored state with the current
 * one, so they send only when remote has given way to local.
 */
#include "analytics/events/CampaignExtensionEvents.h"

#include <utility>

#include "analytics/AnalyticsEventInfo.h"

namespace tobrins::analytics::events {

CampaignExtensionEvents::CampaignExtensionEvents(IAnalytics& analytics,
                                                 CampaignExtensionEventsSources sources)
    : AnalyticsEventBase(analytics, "CampaignExtensionEvents"), sources_(std::move(sources)) {}

void CampaignExtensionEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.OnAnyQuery.Subscribe([this](const platform::reactive::Unit&) {
        Guard("OnAnyQuery", [this] {
            // An update arriving before any query also completes the first send;
            // "campaign_extension_initialize" is then not sent at all.
            if (!firstSendCompleted_) {
                SendDataEvent("campaign_extension_initialize");
            } else {
                OnAnyQuery();
            }
        });
    }));
    disposable.Add(sources_.OnRemoteConfigsUpdated.Subscribe([this](const platform::reactive::Unit&) {
        Guard("OnRemoteConfigsUpdated", [this] { SendDataEvent("campaign_extension_update"); });
    }));
}

bool CampaignExtensionEvents::ReadsRemote() const {
    const std::optional<CampaignExtensionEventsSources::RemoteConfig> remote =
        sources_.Remote ? sources_.Remote() : std::nullopt;
    return remote && remote->IsNotDefaultValue;
}

void CampaignExtensionEvents::OnAnyQuery() {
    // Only the loss of remote is noticed here. A change from local to remote stays unrecorded
    // until the next remote update. The stored check comes first, so the container is not read
    // while local is in use.
    if (isRemoteReading_ && !ReadsRemote()) {
        isRemoteReading_ = false;
        SendDataEvent("campaign_extension_switch_to_local");
    }
}

void CampaignExtensionEvents::SendDataEvent(const std::string& name) {
    // Set before the sources are read, so a query raised during those reads is not taken for the
    // first one.
    firstSendCompleted_ = true;
    const std::optional<CampaignExtensionEventsSources::RemoteConfig> remote =
        sources_.Remote ? sources_.Remote() : std::nullopt;
    const std::optional<std::string> local = sources_.LocalJson ? sources_.LocalJson() : std::nullopt;
    isRemoteReading_ = remote && remote->IsNotDefaultValue;

    AnalyticsEventInfo info(name, AnalyticsEventInfo::AppMetricaOnly());
    info.Parameters.insert_or_assign("local_json", local.value_or(""));
    info.Parameters.insert_or_assign("remote_json", remote ? remote->Json : std::string());
    info.Parameters.insert_or_assign("source_in_use", isRemoteReading_ ? "Remote" : "Local");
    if (!isRemoteReading_) {
        std::string reason;
        // The order matters: the container must exist before its fields are read, and the earliest
        // failing stage gives the reason. The last branch covers a config that is on the server
        // and correct but still holds the default value.
        if (!remote) {
            reason = "Remote container not exist. Might be something wrong with initialization pipeline";
        } else if (!remote->IsContainsOnServer) {
            reason =
                std::string("Cannot get property with name ") + RemoteKey +
                " from Firebase Remote Config. It's might be okay, if is first load, or user play without "
                "internet from the start or";
        } else if (!remote->IsCorrect) {
            reason = std::string("Cannot deserialize config with property name ") + RemoteKey +
                     " on Firebase Remote Config.";
        } else {
            reason = "Something Wrong. Cannot describe situation - need to check";
        }
        info.Parameters.insert_or_assign("reason_why_not_remote", reason);
    }
    Send(info);
}

}  // namespace tobrins::analytics::events
