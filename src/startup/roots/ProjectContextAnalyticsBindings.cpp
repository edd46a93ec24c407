#include "startup/roots/ProjectContext.h"

#include <memory>
#include <string>

#include "analytics/OstrelAnalytics.h"
#include "config/AppConfig.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/Preferences.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/Logger.h"
#include "startup/ApplicationEventsService.h"
#include "state/GlobalAppConfigsContainer.h"

namespace tobrins::startup {

platform::task::Task<> ProjectContext::InitializeAppConfigsAndOwnAnalytics() {
    co_await GlobalAppConfigsContainer().Initialize(nullptr);
    StartOwnAnalytics();
}

void ProjectContext::StartOwnAnalytics() {
    if (ostrelAnalytics_ != nullptr) {
        return;
    }
    const auto& app = GlobalAppConfigsContainer().App();
    const std::string collector = app != nullptr ? app->AnalyticsCollectorUri : std::string();
    if (!collector.empty()) {
        analyticsHttpClient_ = std::make_unique<platform::http::CurlHttpClient>();
    }
    ostrelAnalytics_ = std::make_unique<analytics::OstrelAnalytics>(
        platform::device::Preferences::Current(), platform::device::DataDirectory::Directory(),
        analyticsHttpClient_.get());
    ostrelAnalytics_->StartSdk(collector);
    // Nothing numbers offline sessions yet, so uploads may begin at once.
    ostrelAnalytics_->StartUpload();
    ostrelPauseToken_ = ApplicationEventsService().ApplicationPause().Add(
        [client = ostrelAnalytics_.get()](bool paused) { client->OnApplicationPause(paused); });
}

void ProjectContext::StopOwnAnalytics() {
    if (ostrelAnalytics_ == nullptr) {
        return;
    }
    if (applicationEventsService_ != nullptr) {
        ApplicationEventsService().ApplicationPause().Remove(ostrelPauseToken_);
    }
    ostrelAnalytics_->OnApplicationQuit();
}

}  // namespace tobrins::startup
