#include "analytics/OstrelAnalyticsNonTracking.h"

#include "analytics/MessageStorageBase.h"
#include "analytics/OstrelAnalytics.h"
#include "platform/device/Preferences.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {

void OstrelAnalyticsNonTracking::StartSDK(bool isNewPlayer) {
    hasStarted_ = true;
    parent_.NewSession(isNewPlayer);
    platform::device::Preferences& preferences = parent_.Preferences();
    // A forgetting that was asked for and not finished (the process ended first) finishes now.
    if (preferences.HasKey(OstrelAnalytics::ForgetMeKey) &&
        !preferences.HasKey(OstrelAnalytics::ForgottenKey)) {
        ForgetMe();
    }
}

void OstrelAnalyticsNonTracking::ForgetMe() {
    platform::device::Preferences& preferences = parent_.Preferences();
    if (preferences.HasKey(OstrelAnalytics::ForgottenKey)) {
        platform::log::Logger::Log("Already forgotten user {}", parent_.UserId());
        return;
    }
    if (MessageStorageBase* storage = parent_.MessageStorage()) {
        storage->ClearReadStream();
        storage->ClearWriteStream();
    } else {
        parent_.RemoveCache();
    }
    platform::log::Logger::Log(" Forgot user {}", parent_.UserId());
    preferences.SetInt(OstrelAnalytics::ForgottenKey, 1);
    preferences.Save();
}

void OstrelAnalyticsNonTracking::StopTrackingMe() {
    platform::device::Preferences& preferences = parent_.Preferences();
    if (preferences.HasKey(OstrelAnalytics::ForgottenKey)) {
        platform::log::Logger::Log("Already forgotten user {}", parent_.UserId());
    } else if (preferences.HasKey(OstrelAnalytics::StopTrackingMeKey)) {
        platform::log::Logger::Log("Already stopped tracking user {}", parent_.UserId());
    } else {
        platform::log::Logger::Log(" Stopped Tracking {}", parent_.UserId());
        preferences.SetInt(OstrelAnalytics::StopTrackingMeKey, 1);
        preferences.Save();
    }
}

}  // namespace tobrins::analytics
