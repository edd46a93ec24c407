/*
 * Creates the root's modules, gives them their share of each frame and takes them down again. The
 * constructor makes just the modules; the services in them are built later, so methods that can
 * run before or during the start-up test a module's member for null first. isInitialized_
 * separates the start-up from normal running. Teardown has two stages: OnDestroy closes analytics,
 * the start-up, server traffic and content, and the destructor drops the start-up and the traffic
 * again before it releases the services.
 */
#include "startup/roots/ProjectContext.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsPrivacy.h"
#include "analytics/AnrManager.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "common/ErrorReporter.h"
#include "common/LocaleData.h"
#include "common/LocaleDataReader.h"
#include "config/AnrManagerRemoteConfig.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "platform/assets/AssetLoader.h"
#include "platform/http/CurlHttpClient.h"
#include "server/TobrinsServer.h"
#include "startup/ApplicationEventsService.h"
#include "startup/SchedulerService.h"
#include "startup/roots/FpsCounterAndInfoService.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/AdsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/MailModule.h"
#include "startup/roots/project/MigrationsModule.h"
#include "startup/roots/project/PiggyBankModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/PurchasesModule.h"
#include "startup/roots/project/RatingModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "startup/roots/project/StartupChecksModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalAddressablesPack.h"

namespace tobrins::startup {

namespace task = platform::task;

namespace {

// Built on the first call, so it does not depend on the order in which globals of other source
// files are initialised.
const platform::log::FeatureLog& ProjectContextLog() {
    static const platform::log::FeatureLog log("Startup");
    return log;
}

// The single slot for the current root, returned by reference so that the same function serves
// reading and writing. It does not own the root; the destructor empties it.
ProjectContext*& CurrentRoot() {
    static ProjectContext* root = nullptr;
    return root;
}

// Turns any exception of the loader into a logged error and a null pointer, so one unreadable
// document does not stop the rest of the template from being filled.
template <typename T>
std::shared_ptr<T> ReadTemplateAsset(std::string_view key) {
    try {
        return platform::assets::AssetLoader::Current().ReadAsset<T>(key);
    } catch (...) {
        ProjectContextLog().Error("The root's template has no {}: {}", key,
                                  platform::log::DescribeException(std::current_exception()));
        return nullptr;
    }
}

}  // namespace

ProjectContext::Template ProjectContext::Template::FromContent(
    const std::filesystem::path& contentDirectory) {
    Template result;
    result.LocaleData = ReadTemplateAsset<common::LocaleData>("Localisation.asset");
    result.GlobalAddressables =
        ReadTemplateAsset<state::GlobalAddressablesPack>(state::GlobalAddressablesPack::Key);
    result.CodeVersionConfig = startup::CodeVersionConfig::Load(contentDirectory);
    // Has to follow the loading of GlobalAddressables, since the address is read out of that pack.
    // If the pack failed to load, a null pointer is passed here.
    result.GameServerUri = ReadGameServerUri(result.GlobalAddressables.get());
    result.ContentDirectory = contentDirectory;
    // A content directory of "data/content" gives "data/content/progress".
    result.PackagedFilesDirectory = contentDirectory / "progress";
    return result;
}

// Each module gets a reference to a root still under construction. Modules further down the list
// are null at that point, so a module's constructor may keep the reference but must not reach a
// later module through it: while PlatformModule is made, Records() would dereference a null
// pointer.
ProjectContext::ProjectContext(Template rootTemplate) : template_(std::move(rootTemplate)) {
    interfaceModule_ = std::make_unique<InterfaceModule>(*this);
    platformModule_ = std::make_unique<PlatformModule>(*this);
    gameServerModule_ = std::make_unique<GameServerModule>(*this);
    contentModule_ = std::make_unique<ContentModule>(*this);
    remoteConfigModule_ = std::make_unique<RemoteConfigModule>(*this);
    recordsModule_ = std::make_unique<RecordsModule>(*this);
    eventsModule_ = std::make_unique<EventsModule>(*this);
    accountsModule_ = std::make_unique<AccountsModule>(*this);
    ratingModule_ = std::make_unique<RatingModule>(*this);
    mailModule_ = std::make_unique<MailModule>(*this);
    migrationsModule_ = std::make_unique<MigrationsModule>(*this);
    globalAnalyticsModule_ = std::make_unique<GlobalAnalyticsModule>(*this);
    reloadModule_ = std::make_unique<ReloadModule>(*this);
    startupChecksModule_ = std::make_unique<StartupChecksModule>(*this);
    purchasesModule_ = std::make_unique<PurchasesModule>(*this);
    adsModule_ = std::make_unique<AdsModule>(*this);
    piggyBankModule_ = std::make_unique<PiggyBankModule>(*this);
}

ProjectContext::~ProjectContext() {
    // The start-up still under way goes first: it refers to the services.
    bootstrap_ = {};
    // OnDestroy may have run this already. The quit token is zero after a removal, so the handler
    // is not removed twice.
    EndServerTraffic();
    // Cleared only if it is the game analytics; a reporter that someone else installed stays in
    // place.
    if (common::ErrorReporter::Current() == &analytics::AnalyticsController::Instance()) {
        common::ErrorReporter::SetCurrent(nullptr);
    }
    // Its answers read this root's records.
    analytics::AnalyticsPrivacy::SetSources({});
    // SetInstance may have put another root in the slot by now, and that one must not be unset.
    if (CurrentRoot() == this) {
        CurrentRoot() = nullptr;
    }
    // Called in the body, while the module pointers are still set. Left to the implicit member
    // destruction, the modules would go whole, in reverse order of declaration, instead of service
    // by service in the fixed order.
    ReleaseServices();
}

void ProjectContext::ApplyAnrRemoteConfig() {
    const config::AnrManagerRemoteConfig& remote =
        RemoteConfig().FirebaseRemoteConfigContainer().AnrManagerConfig();
    analytics::AnrManagerConfig settings;
    settings.IsEnabled = remote.IsEnabled;
    settings.TimeoutCheckDurationMilliseconds = remote.TimeoutCheckDurationMilliseconds;
    settings.CheckIntervalMilliseconds = remote.CheckIntervalMilliseconds;
    settings.FalsePositiveCheckDelayMilliseconds = remote.FalsePositiveCheckDelayMilliseconds;
    settings.MaxReportSendWaitDurationMilliseconds = remote.MaxReportSendWaitDurationMilliseconds;
    // The pointer is to a local, valid only until this method returns.
    Platform().AnrManager().Initialize(&settings);
}

ProjectContext* ProjectContext::Instance() {
    return CurrentRoot();
}

void ProjectContext::SetInstance(ProjectContext* root) {
    CurrentRoot() = root;
}

// Looks at the requests in flight at this moment, so it can turn false between two requests while
// the start-up goes on. Once the root is initialised it is false whatever the traffic. A client
// that is not built yet counts as having no requests.
bool ProjectContext::StartupAwaitsServer() const {
    if (isInitialized_) {
        return false;
    }
    return (gameServerModule_->httpClient_ != nullptr &&
            gameServerModule_->httpClient_->RequestsInFlight() > 0) ||
           (remoteConfigModule_->remoteConfigHttpClient_ != nullptr &&
            remoteConfigModule_->remoteConfigHttpClient_->RequestsInFlight() > 0);
}

void ProjectContext::EndServerTraffic() {
    if (platformModule_->applicationEventsService_ != nullptr && quitToken_ != 0) {
        // The exchange hands over the token and zeroes the field in one step: with a token of 7,
        // Remove gets 7 and quitToken_ is 0, so a second call skips this branch.
        Platform().ApplicationEventsService().ApplicationQuit().Remove(std::exchange(quitToken_, 0));
    }
    if (gameServerModule_->tobrinsServer_ != nullptr) {
        gameServerModule_->tobrinsServer_->Dispose();
    }
}

void ProjectContext::LateUpdate() {
    // Ticked ahead of the check for initialisation, so the watchdog also gets its ticks while the
    // start-up is still running.
    if (platformModule_->anrManager_ != nullptr) {
        platformModule_->anrManager_->Tick();
    }
    if (!isInitialized_) {
        return;
    }
    // Reached only after the start-up has completed, when the scheduler is sure to exist; hence no
    // null test here, unlike for the overlay below.
    Platform().SchedulerService().LateTick();
    if (interfaceModule_->fpsCounterAndInfoService_ != nullptr) {
        interfaceModule_->fpsCounterAndInfoService_->Tick();
    }
}

void ProjectContext::OnDestroy() {
    if (globalAnalyticsModule_->tobrinsAnalyticsController_ != nullptr) {
        // The dump file is closed and the back ends end before the own client stops.
        GlobalAnalytics().TobrinsAnalyticsController().Dispose();
    }
    if (globalAnalyticsModule_->tobrinsInitializeAnalyticsController_ != nullptr) {
        GlobalAnalytics().TobrinsInitializeAnalyticsController().Dispose();
    }
    GlobalAnalytics().StopOwnAnalytics();
    // The start-up is dropped before the server and the content service are disposed, so it cannot
    // carry on with services that are already closed.
    bootstrap_ = {};
    EndServerTraffic();
    if (contentModule_->addressablesService_ != nullptr) {
        // Disposed but not destroyed: the object stays until the destructor calls ReleaseServices.
        contentModule_->addressablesService_->Dispose();
    }
}

}  // namespace tobrins::startup
