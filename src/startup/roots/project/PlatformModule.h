#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::analytics {
class AnrManager;
class HelpDeskService;
}  // namespace tobrins::analytics
namespace tobrins::common {
class IScheduler;
class InstalledPackagesExtension;
class SecondTickerService;
}  // namespace tobrins::common
namespace tobrins::config {
class WorkersAbTestService;
}  // namespace tobrins::config
namespace tobrins::userdata {
class AppMetricaSessionDataController;
class InstallTimeService;
class SessionPlayTimeMarks;
class UserDataSaver;
}  // namespace tobrins::userdata

namespace tobrins::startup {

class ApplicationEventsService;
class ApplicationLoader;
class BasicInfoLogger;
class BuildConfigService;
class FirstLoadInfo;
class GlobalSdkBridges;
class HistoricalProcessExitReasonsService;
class LogHandler;
class LogHandlerLoader;
class PlayerProgressIssueDebuggingService;
class SchedulerService;
class ProjectContext;

// The device and the application: the watchdog, the saver, the SDK bridges and the help desk, the
// application's events, the ticker and the scheduler, the logs and the build's facts.
class PlatformModule final {
public:
    explicit PlatformModule(ProjectContext& ctx);
    ~PlatformModule();
    PlatformModule(const PlatformModule&) = delete;
    PlatformModule& operator=(const PlatformModule&) = delete;

    // The watchdog, the saver and the SDK bridges, before the game server's client.
    void BindDevice();
    void BindApplicationEvents();
    // The ticker, the logs, the install and build facts, the application loader and the scheduler.
    void BindApplication();
    // Once the global records exist: it reads the player's id.
    void BindHelpDesk();
    void BindLogs();
    void BindSession();

    analytics::AnrManager& AnrManager() const { return GlobalService(anrManager_, "AnrManager"); }
    userdata::UserDataSaver& UserDataSaver() const { return GlobalService(userDataSaver_, "UserDataSaver"); }
    startup::PlayerProgressIssueDebuggingService& PlayerProgressIssueDebuggingService() const {
        return GlobalService(playerProgressIssueDebuggingService_, "PlayerProgressIssueDebuggingService");
    }
    // The third-party SDK bridges and the help desk.
    GlobalSdkBridges& SdkBridges() const { return GlobalService(sdkBridges_, "GlobalSdkBridges"); }
    userdata::AppMetricaSessionDataController& AppMetricaSessionDataController() const {
        return GlobalService(appMetricaSessionDataController_, "AppMetricaSessionDataController");
    }
    startup::ApplicationEventsService& ApplicationEventsService() const {
        return GlobalService(applicationEventsService_, "ApplicationEventsService");
    }
    common::SecondTickerService& SecondTickerService() const {
        return GlobalService(secondTickerService_, "SecondTickerService");
    }
    common::InstalledPackagesExtension& InstalledPackagesExtension() const {
        return GlobalService(installedPackagesExtension_, "InstalledPackagesExtension");
    }
    startup::LogHandler& LogHandler() const { return GlobalService(logHandler_, "LogHandler"); }
    userdata::InstallTimeService& InstallTimeService() const {
        return GlobalService(installTimeService_, "InstallTimeService");
    }
    startup::BuildConfigService& BuildConfigService() const {
        return GlobalService(buildConfigService_, "BuildConfigService");
    }
    startup::HistoricalProcessExitReasonsService& HistoricalProcessExitReasonsService() const {
        return GlobalService(historicalProcessExitReasonsService_, "HistoricalProcessExitReasonsService");
    }
    config::WorkersAbTestService& WorkersAbTestService() const {
        return GlobalService(workersAbTestService_, "WorkersAbTestService");
    }
    startup::ApplicationLoader& ApplicationLoader() const {
        return GlobalService(applicationLoader_, "ApplicationLoader");
    }
    startup::SchedulerService& SchedulerService() const {
        return GlobalService(schedulerService_, "SchedulerService");
    }
    common::IScheduler& IScheduler() const;
    analytics::HelpDeskService& HelpDeskService() const {
        return GlobalService(helpDeskService_, "HelpDeskService");
    }
    startup::BasicInfoLogger& BasicInfoLogger() const {
        return GlobalService(basicInfoLogger_, "BasicInfoLogger");
    }
    startup::LogHandlerLoader& LogHandlerLoader() const {
        return GlobalService(logHandlerLoader_, "LogHandlerLoader");
    }
    startup::FirstLoadInfo& FirstLoadInfo() const { return GlobalService(firstLoadInfo_, "FirstLoadInfo"); }
    // The play time of this run already counted; kept for the whole run, across reloads.
    userdata::SessionPlayTimeMarks& SessionPlayTimeMarks() const {
        return GlobalService(sessionPlayTimeMarks_, "SessionPlayTimeMarks");
    }

    // What is built so far, for the modules that may run before it exists or after it is gone.
    startup::ApplicationEventsService* FindApplicationEventsService() const {
        return applicationEventsService_.get();
    }

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    std::unique_ptr<analytics::AnrManager> anrManager_;
    std::unique_ptr<userdata::UserDataSaver> userDataSaver_;
    std::unique_ptr<startup::PlayerProgressIssueDebuggingService> playerProgressIssueDebuggingService_;
    std::unique_ptr<userdata::AppMetricaSessionDataController> appMetricaSessionDataController_;
    std::unique_ptr<GlobalSdkBridges> sdkBridges_;
    std::unique_ptr<startup::ApplicationEventsService> applicationEventsService_;
    std::unique_ptr<common::SecondTickerService> secondTickerService_;
    std::unique_ptr<common::InstalledPackagesExtension> installedPackagesExtension_;
    std::unique_ptr<startup::LogHandler> logHandler_;
    std::unique_ptr<userdata::InstallTimeService> installTimeService_;
    std::unique_ptr<startup::BuildConfigService> buildConfigService_;
    std::unique_ptr<startup::HistoricalProcessExitReasonsService> historicalProcessExitReasonsService_;
    std::unique_ptr<config::WorkersAbTestService> workersAbTestService_;
    std::unique_ptr<startup::ApplicationLoader> applicationLoader_;
    std::unique_ptr<startup::SchedulerService> schedulerService_;
    std::unique_ptr<startup::BasicInfoLogger> basicInfoLogger_;
    std::unique_ptr<startup::LogHandlerLoader> logHandlerLoader_;
    std::unique_ptr<startup::FirstLoadInfo> firstLoadInfo_;
    std::unique_ptr<userdata::SessionPlayTimeMarks> sessionPlayTimeMarks_;
    std::unique_ptr<analytics::HelpDeskService> helpDeskService_;
};

}  // namespace tobrins::startup
