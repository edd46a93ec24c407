/*
 * Answers a start with a failure on a later main-loop turn, ignoring the app key and taking only
 * the failure callback from the configuration. The shared flag silences the queued answer once
 * this object is destroyed.
 */
#include "platform/sdk/DesktopAdQualitySdk.h"

#include <utility>

#include "platform/task/MainLoopScheduler.h"

namespace tobrins::platform::sdk {

DesktopAdQualitySdk::DesktopAdQualitySdk() : alive_(std::make_shared<bool>(true)) {}

DesktopAdQualitySdk::~DesktopAdQualitySdk() {
    *alive_ = false;
}

void DesktopAdQualitySdk::Initialize(const std::string& /*appKey*/, AdQualityConfiguration configuration) {
    task::MainLoopScheduler::Current().Post(
        [alive = std::weak_ptr<bool>(alive_), onFailed = std::move(configuration.OnInitializationFailed)] {
            const auto flag = alive.lock();
            // A configuration without a failure callback gets no answer.
            if (flag && *flag && onFailed) {
                onFailed(AdQualityErrorKind::NotAvailable, "The desktop build has no ad-quality monitoring.");
            }
        });
}

}  // namespace tobrins::platform::sdk
