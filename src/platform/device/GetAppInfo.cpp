/*
 * Logs a line when constructed and a warning for each query or settings request, and keeps no
 * state.
 */
#include "platform/device/GetAppInfo.h"

#include "platform/log/Logger.h"

namespace tobrins::platform::device {

GetAppInfo::GetAppInfo() {
    Initialize();
}

void GetAppInfo::Initialize() {
    log::Logger::Log("[IOS] App Check Initialized");
}

bool GetAppInfo::CheckInstalledApp(std::string_view applicationId) {
    // Called for its warning alone; the answer is dropped.
    Check(applicationId);
    return false;
}

bool GetAppInfo::Check(std::string_view) {
    log::Logger::Warning("[IOS] NotSupported Platform");
    return false;
}

void GetAppInfo::OpenSetting() {
    log::Logger::Warning("[IOS] NotSupported Platform");
}

}  // namespace tobrins::platform::device
