/*
 * Creates the services that sit closest to the device and the application, split into steps so
 * that the root can bind other modules in between. Later steps take objects from earlier ones: the
 * application step uses the saver of the device step, the help desk uses its SDK bridges, and the
 * logs use the log handler and the install and build facts of the application step. Player facts
 * are passed as callbacks that read the global records when called, not while binding.
 */
#include "startup/roots/project/PlatformModule.h"

#include "analytics/AnrManager.h"
#include "analytics/HelpDeskService.h"
#include "common/IScheduler.h"
#include "common/InstalledPackagesExtension.h"
#include "common/SecondTickerService.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/WorkersAbTestService.h"
#include "startup/ApplicationEventsService.h"
#include "startup/BasicInfoLogger.h"
#include "startup/BuildConfigService.h"
#include "startup/FirstLoadInfo.h"
#include "startup/HistoricalProcessExitReasonsService.h"
#include "startup/LogHandler.h"
#include "startup/PlayerProgressIssueDebuggingService.h"
#include "startup/SchedulerService.h"
#include "startup/roots/ApplicationLoader.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/LogHandlerLoader.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "userdata/AppMetricaSessionDataController.h"
#include "userdata/HardResource.h"
#include "userdata/IGdprDataProvider.h"
#include "userdata/InstallTimeService.h"
#include "userdata/SessionPlayTimeMarks.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

PlatformModule::PlatformModule(ProjectContext& ctx) : ctx_(ctx) {}

// Where the root has not released them earlier, the members are destroyed in reverse order of
// declaration: the help desk first, the ANR manager last.
PlatformModule::~PlatformModule() = default;

void PlatformModule::BindDevice() {
    anrManager_ = std::make_unique<analytics::AnrManager>();
    // The saver takes the ANR manager, and the session data controller below takes the saver, so
    // these three can't change places.
    userDataSaver_ = std::make_unique<userdata::UserDataSaver>(AnrManager());
    playerProgressIssueDebuggingService_ = std::make_unique<startup::PlayerProgressIssueDebuggingService>();
    appMetricaSessionDataController_ =
        std::make_unique<userdata::AppMetricaSessionDataController>(UserDataSaver());
    sdkBridges_ = std::make_unique<GlobalSdkBridges>();
}

void PlatformModule::BindApplicationEvents() {
    applicationEventsService_ = std::make_unique<startup::ApplicationEventsService>();
}

void PlatformModule::BindApplication() {
    secondTickerService_ = std::make_unique<common::SecondTickerService>();
    installedPackagesExtension_ = std::make_unique<common::InstalledPackagesExtension>();
    logHandler_ = std::make_unique<startup::LogHandler>();
    // Needs the saver from BindDevice, which therefore has to run before this method.
    installTimeService_ = std::make_unique<userdata::InstallTimeService>(UserDataSaver());
    buildConfigService_ = std::make_unique<startup::BuildConfigService>(ctx_.RootTemplate().ContentDirectory);
    historicalProcessExitReasonsService_ = std::make_unique<startup::HistoricalProcessExitReasonsService>();
    // Takes the packages extension created earlier in this method, so it must stay below it.
    workersAbTestService_ = std::make_unique<config::WorkersAbTestService>(InstalledPackagesExtension());
    // The content module must already hold its application configs container when this line runs.
    applicationLoader_ =
        std::make_unique<startup::ApplicationLoader>(ctx_.Content().GlobalAppConfigsContainer());
    schedulerService_ = std::make_unique<startup::SchedulerService>();
}

void PlatformModule::BindHelpDesk() {
    helpDeskService_ = std::make_unique<analytics::HelpDeskService>(
        SdkBridges().HelpDesk(), ctx_.RemoteConfig().FirebaseRemoteConfigContainer(),
        ctx_.Records().IGdprDataProvider(), [this] {
            // The number is turned into text on each call, so 42 is reported as "42" and a changed
            // id is picked up without rebuilding the help desk.
            return std::to_string(
                ctx_.Records().GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid());
        });
}

// Runs after BindApplication, which creates the log handler and the two services passed last. The
// facts are matched by position: the login count comes first, the hard resource's value second.
void PlatformModule::BindLogs() {
    basicInfoLogger_ = std::make_unique<startup::BasicInfoLogger>(
        LogHandler(),
        startup::BasicInfoLogger::GlobalUserFacts{
            [this] { return ctx_.Records().GlobalUserDataContainer().Statistics().ReadOnly().LoginCount; },
            [this] { return ctx_.Records().GlobalUserDataContainer().HardResource().ReadOnly().Value(); },
        },
        InstallTimeService(), BuildConfigService());
    logHandlerLoader_ =
        std::make_unique<startup::LogHandlerLoader>(ctx_.Records().SpecificConfigContainer(), LogHandler());
}

void PlatformModule::BindSession() {
    firstLoadInfo_ = std::make_unique<startup::FirstLoadInfo>();
    sessionPlayTimeMarks_ = std::make_unique<userdata::SessionPlayTimeMarks>();
}

// Defined here because the conversion to the interface needs the complete scheduler type. The
// caller gets the same object that SchedulerService() returns, not a second scheduler.
common::IScheduler& PlatformModule::IScheduler() const {
    return SchedulerService();
}

}  // namespace tobrins::startup
