#pragma once

#include <cstdint>
#include <memory>

#include "platform/task/Task.h"
#include "startup/roots/project/GlobalService.h"

namespace tobrins::analytics {
class AbTestsEvents;
class AddressablesAnalytics;
class AnalyticsAdaptersFactory;
class AnalyticsConfigLoader;
class AnalyticsMigration;
class AnrService;
class DesktopAppMetricaSdk;
class DesktopFirebaseAnalyticsSdk;
class IServerAnalyticsData;
class OstrelAnalytics;
class TobrinsAnalyticsController;
class TobrinsAnalyticsFillCommonFields;
class TobrinsInitializeAnalyticsController;
}  // namespace tobrins::analytics
namespace tobrins::analytics::events {
class AuthorizationEvents;
class CampaignExtensionEvents;
class FPSEvents;
class GetServerTimeEvents;
class LevelEventsAppsFlyer;
}  // namespace tobrins::analytics::events
namespace tobrins::platform::http {
class CurlHttpClient;
}  // namespace tobrins::platform::http

namespace tobrins::startup {

class ProjectContext;

// The analytics of the whole run: the own client, the back ends and their configuration, the common
// fields, the start-up and game analytics and the watchdog's reports.
class GlobalAnalyticsModule final {
public:
    explicit GlobalAnalyticsModule(ProjectContext& ctx);
    ~GlobalAnalyticsModule();
    GlobalAnalyticsModule(const GlobalAnalyticsModule&) = delete;
    GlobalAnalyticsModule& operator=(const GlobalAnalyticsModule&) = delete;

    // The analytics services (the configuration, the common fields, the back ends, the start-up and
    // game analytics and the watchdog's reports), built after the services they read.
    void BindAnalytics();
    // With no analytics configuration the back ends stay off and the start-up goes on.
    void InitializeAdaptersFactory();
    platform::task::Task<> InitializeTobrinsAnalytics();
    // The application configs, then the own analytics client they name the collector of: the
    // client starts within that step, as no step of its own stands in the start-up.
    platform::task::Task<> InitializeAppConfigsAndOwnAnalytics();
    void StopOwnAnalytics();
    // The game server's copy of the level milestones, which lives for the whole run: built after the
    // server and the records, started as the last step of the start-up, released before them.
    void BindLevelEventsAppsFlyer();
    void InitializeLevelEventsAppsFlyer();
    void ReleaseLevelEventsAppsFlyer();
    analytics::events::LevelEventsAppsFlyer& LevelEventsAppsFlyer() const {
        return GlobalService(levelEventsAppsFlyer_, "LevelEventsAppsFlyer");
    }
    // The run's groups of the session and the account, built after the records and services they
    // read, started at their places in the start-up, released before those.
    void BindSessionAnalytics();
    void ReleaseSessionAnalytics();
    void InitializeAbTestsEvents();
    // At the first point of the start-up, before the back ends are up (its reports count from then).
    void InitializeFPSEvents();
    analytics::events::FPSEvents& FPSEvents() const { return GlobalService(fpsEvents_, "FPSEvents"); }
    // Built for the scenes to reach, never started.
    analytics::events::CampaignExtensionEvents& CampaignExtensionEvents() const {
        return GlobalService(campaignExtensionEvents_, "CampaignExtensionEvents");
    }
    // At the first point of the start-up, so that it hears the start-up sign-in.
    void InitializeAuthorizationEvents();
    void InitializeGetServerTimeEvents();
    // The report of the player's AB-test groups: at start-up, on a whole-game reload and when the
    // install campaign is first stored.
    analytics::AbTestsEvents& AbTestsEvents() const { return GlobalService(abTestsEvents_, "AbTestsEvents"); }
    analytics::events::GetServerTimeEvents& GetServerTimeEvents() const {
        return GlobalService(getServerTimeEvents_, "GetServerTimeEvents");
    }

    // The own analytics client; null until the start-up has reached it.
    analytics::OstrelAnalytics* OstrelAnalytics() const { return ostrelAnalytics_.get(); }
    analytics::TobrinsInitializeAnalyticsController& TobrinsInitializeAnalyticsController() const {
        return GlobalService(tobrinsInitializeAnalyticsController_, "TobrinsInitializeAnalyticsController");
    }
    analytics::AnalyticsConfigLoader& AnalyticsConfigLoader() const {
        return GlobalService(analyticsConfigLoader_, "AnalyticsConfigLoader");
    }
    analytics::AnalyticsAdaptersFactory& AnalyticsAdaptersFactory() const {
        return GlobalService(analyticsAdaptersFactory_, "AnalyticsAdaptersFactory");
    }
    analytics::TobrinsAnalyticsFillCommonFields& TobrinsAnalyticsFillCommonFields() const {
        return GlobalService(tobrinsAnalyticsFillCommonFields_, "TobrinsAnalyticsFillCommonFields");
    }
    analytics::AnalyticsMigration& AnalyticsMigration() const {
        return GlobalService(analyticsMigration_, "AnalyticsMigration");
    }
    analytics::AddressablesAnalytics& AddressablesAnalytics() const {
        return GlobalService(addressablesAnalytics_, "AddressablesAnalytics");
    }
    analytics::AnrService& AnrService() const { return GlobalService(anrService_, "AnrService"); }
    analytics::TobrinsAnalyticsController& TobrinsAnalyticsController() const {
        return GlobalService(tobrinsAnalyticsController_, "TobrinsAnalyticsController");
    }

private:
    friend class ProjectContext;

    // The own analytics client, started with the collector of the application config (none: its
    // events stay on the device), and its end with the application.
    void StartOwnAnalytics();

    ProjectContext& ctx_;

    std::unique_ptr<analytics::events::LevelEventsAppsFlyer> levelEventsAppsFlyer_;
    std::unique_ptr<analytics::AbTestsEvents> abTestsEvents_;
    std::unique_ptr<analytics::events::GetServerTimeEvents> getServerTimeEvents_;
    std::unique_ptr<analytics::events::AuthorizationEvents> authorizationEvents_;
    std::unique_ptr<analytics::events::FPSEvents> fpsEvents_;
    std::unique_ptr<analytics::events::CampaignExtensionEvents> campaignExtensionEvents_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    std::unique_ptr<analytics::TobrinsInitializeAnalyticsController> tobrinsInitializeAnalyticsController_;
    // Its uploads use its own HTTP client, which therefore goes after it.
    std::unique_ptr<platform::http::CurlHttpClient> analyticsHttpClient_;
    std::unique_ptr<analytics::OstrelAnalytics> ostrelAnalytics_;
    std::uint64_t ostrelPauseToken_ = 0;
    // After the own client: they reach it until they go.
    std::unique_ptr<analytics::DesktopAppMetricaSdk> appMetricaSdk_;
    std::unique_ptr<analytics::DesktopFirebaseAnalyticsSdk> firebaseAnalyticsSdk_;
    std::unique_ptr<analytics::IServerAnalyticsData> serverAnalyticsData_;
    std::unique_ptr<analytics::AnalyticsConfigLoader> analyticsConfigLoader_;
    std::unique_ptr<analytics::AnalyticsAdaptersFactory> analyticsAdaptersFactory_;
    std::unique_ptr<analytics::TobrinsAnalyticsFillCommonFields> tobrinsAnalyticsFillCommonFields_;
    std::unique_ptr<analytics::AnalyticsMigration> analyticsMigration_;
    std::unique_ptr<analytics::AddressablesAnalytics> addressablesAnalytics_;
    std::unique_ptr<analytics::AnrService> anrService_;
    std::unique_ptr<analytics::TobrinsAnalyticsController> tobrinsAnalyticsController_;
};

}  // namespace tobrins::startup
