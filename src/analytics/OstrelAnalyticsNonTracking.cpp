#include "analytics/OstrelAnalyticsNonTracking.h"

#include <string_view>

#include "analytics/MessageStorageBase.h"
#include "analytics/OstrelAnalytics.h"
#include "platform/device/Preferences.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {

void OstrelAnalyticsNonTracking::StartSDK(bool isNewPlayer) {
    hasStarted_ = true;
    platform::device::Preferences& preferences = parent_.Preferences();
    if (preferences.HasKey(OstrelAnalytics::ForgetMeKey)) {
        // A forgetting that was asked for and not finished (the process ended first) finishes
        // now; a forgotten player gets no session times back.
        ForgetMe();
        return;
    }
    parent_.NewSession(isNewPlayer);
}

void OstrelAnalyticsNonTracking::ForgetMe() {
    platform::device::Preferences& preferences = parent_.Preferences();
    if (preferences.HasKey(OstrelAnalytics::ForgottenKey) &&
        !preferences.HasKey(OstrelAnalytics::UserIdKey)) {
        platform::log::Logger::Log("OstrelAnalytics> The user is already forgotten");
        return;
    }
    if (MessageStorageBase* storage = parent_.MessageStorage()) {
        storage->ClearReadStream();
        storage->ClearWriteStream();
    } else {
        parent_.RemoveCache();
    }
    // The id and the session times tie the player to what was sent before: they go too.
    for (const std::string_view key :
         {OstrelAnalytics::UserIdKey, OstrelAnalytics::FirstSessionKey, OstrelAnalytics::LastSessionKey}) {
        preferences.DeleteKey(key);
    }
    platform::log::Logger::Log("OstrelAnalytics> Forgot the user");
    preferences.SetInt(OstrelAnalytics::ForgottenKey, 1);
    preferences.Save();
}

void OstrelAnalyticsNonTracking::StopTrackingMe() {
    platform::device::Preferences& preferences = parent_.Preferences();
    if (preferences.HasKey(OstrelAnalytics::ForgottenKey)) {
        platform::log::Logger::Log("OstrelAnalytics> The user is already forgotten");
    } else if (preferences.HasKey(OstrelAnalytics::StopTrackingMeKey)) {
        platform::log::Logger::Log("OstrelAnalytics> The tracking is already stopped");
    } else {
        platform::log::Logger::Log("OstrelAnalytics> Stopped the tracking");
        preferences.SetInt(OstrelAnalytics::StopTrackingMeKey, 1);
        preferences.Save();
    }
}

}  // namespace tobrins::analytics
