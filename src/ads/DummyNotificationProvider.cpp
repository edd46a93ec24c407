/*
 * Answers permission requests with an already completed Denied and drops notifications, so
 * awaiting callers go on without any system prompt.
 */
#include "ads/DummyNotificationProvider.h"

namespace tobrins::ads {

platform::task::Task<PermissionState> DummyNotificationProvider::RequestPermission() {
    return platform::task::Task<PermissionState>::FromResult(PermissionState::Denied);
}

void DummyNotificationProvider::RegisterNotification(const std::string&, const std::string&, const std::string&,
                                                     const std::string&, std::chrono::local_seconds,
                                                     const std::string&) {}

bool DummyNotificationProvider::TryGetLastNotificationIntent(std::string& intentData) {
    // The caller may pass a reused string, and old intent data must not survive in it.
    intentData.clear();
    return false;
}

}  // namespace tobrins::ads
