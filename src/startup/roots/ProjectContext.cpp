#include "startup/roots/ProjectContext.h"

#include <exception>
#include <utility>

#include "common/Locale.h"
#include "common/PlatformExtension.h"
#include "events/EventsService.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Logger.h"

namespace tobrins::startup {

namespace task = platform::task;

namespace {

const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("Startup");
    return log;
}

ProjectContext*& CurrentRoot() {
    static ProjectContext* root = nullptr;
    return root;
}

template <typename T>
std::shared_ptr<T> ReadTemplateAsset(std::string_view key) {
    try {
        return platform::assets::AssetLoader::Current().ReadAsset<T>(key);
    } catch (...) {
        Log().Error("The root's template has no {}: {}", key,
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
    result.ContentDirectory = contentDirectory;
    result.PackagedFilesDirectory = contentDirectory / "progress";
    return result;
}

ProjectContext::ProjectContext(Template rootTemplate) : template_(std::move(rootTemplate)) {}

ProjectContext::~ProjectContext() {
    // The start-up still under way goes first: it refers to the services.
    bootstrap_ = {};
    if (CurrentRoot() == this) {
        CurrentRoot() = nullptr;
    }
}

ProjectContext* ProjectContext::Instance() {
    return CurrentRoot();
}

void ProjectContext::SetInstance(ProjectContext* root) {
    CurrentRoot() = root;
}

task::Task<StartupOutcome> ProjectContext::Bootstrap() {
    if (bootstrap_.IsValid()) {
        return task::Task<StartupOutcome>::FromException(
            std::make_exception_ptr(std::logic_error("the global root starts once")));
    }
    // Held here rather than by the caller: the routine refers to the services, which must outlive it.
    bootstrap_ = RunBootstrap();
    return bootstrapDone_.Task();
}

task::Task<> ProjectContext::RunBootstrap() {
    std::exception_ptr failure;
    StartupOutcome outcome = StartupOutcome::Completed;
    try {
        SetInstance(this);
        InitializeLocale();
        try {
            InitializeBindings();
        } catch (...) {
            Log().Error("Building the global services failed: {}",
                        platform::log::DescribeException(std::current_exception()));
            throw;
        }
        outcome = co_await Initialize();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        bootstrapDone_.TrySetException(failure);
        co_return;
    }
    isInitialized_ = outcome == StartupOutcome::Completed;
    if (isInitialized_) {
        Log().Log("The global services are ready");
    } else {
        Log().Warning("The start-up ended early; the game does not start in this run");
    }
    bootstrapDone_.TrySetResult(outcome);
}

void ProjectContext::InitializeLocale() {
    if (template_.LocaleData == nullptr) {
        Log().Error("No string table to start with; texts show their keys until the content's table loads");
        return;
    }
    try {
        common::Locale::Init(*template_.LocaleData);
    } catch (const std::exception& exception) {
        Log().Exception(exception, "InitializeLocale");
    } catch (...) {
        Log().Error("Setting up the string tables failed: {}",
                    platform::log::DescribeException(std::current_exception()));
    }
}

void ProjectContext::InitializeBindings() {
    if (bindingsBuilt_) {
        throw std::logic_error("the global services are built once");
    }
    bindingsBuilt_ = true;
    const std::filesystem::path& content = template_.ContentDirectory;

    routineRunner_ = &Owner().AddComponent<common::RoutineRunner>();
    anrManager_ = std::make_unique<analytics::AnrManager>();
    userDataSaver_ = std::make_unique<userdata::UserDataSaver>(AnrManager());
    playerProgressIssueDebuggingService_ = std::make_unique<startup::PlayerProgressIssueDebuggingService>();
    appMetricaSessionDataController_ =
        std::make_unique<userdata::AppMetricaSessionDataController>(UserDataSaver());
    connectionChecker_ = std::make_unique<server::ConnectionChecker>();
    tobrinsServer_ = std::make_unique<server::TobrinsServer>();
    transactionSender_ = std::make_unique<server::TransactionSender>();
    serverTime_ = std::make_unique<server::ServerTimeSynchronizer>(ConnectionChecker(), UserDataSaver(),
                                                                   TobrinsServer(), TransactionSender());
    applicationEventsService_ = std::make_unique<startup::ApplicationEventsService>();
    contentDelivery_ =
        std::make_unique<platform::assets::LocalContentDelivery>(platform::assets::AssetLoader::Current());
    addressablesManagementService_ = std::make_unique<common::AddressablesManagementService>(
        ConnectionChecker(), *contentDelivery_, content / "build");
    addressablesConfigsService_ = std::make_unique<state::AddressablesConfigsService>();
    addressablesService_ = std::make_unique<state::AddressablesService>(template_.GlobalAddressables,
                                                                        AddressablesConfigsService());
    globalAppConfigsContainer_ = std::make_unique<state::GlobalAppConfigsContainer>(AddressablesService());
    addressablesLocalizationService_ = std::make_unique<common::AddressablesLocalizationService>();
    firebaseRemoteConfigContainer_ = std::make_unique<config::FirebaseRemoteConfigContainer>();
    secondTickerService_ = std::make_unique<common::SecondTickerService>();
    installedPackagesExtension_ = std::make_unique<common::InstalledPackagesExtension>();
    logHandler_ = std::make_unique<startup::LogHandler>();
    installTimeService_ = std::make_unique<userdata::InstallTimeService>(UserDataSaver());
    buildConfigService_ = std::make_unique<startup::BuildConfigService>(content);
    historicalProcessExitReasonsService_ = std::make_unique<startup::HistoricalProcessExitReasonsService>();
    workersAbTestService_ = std::make_unique<config::WorkersAbTestService>(InstalledPackagesExtension());
    applicationLoader_ = std::make_unique<startup::ApplicationLoader>(GlobalAppConfigsContainer());
    schedulerService_ = std::make_unique<startup::SchedulerService>();
    globalUserDataContainer_ = std::make_unique<state::GlobalUserDataContainer>(
        UserDataSaver(), template_.CodeVersionConfig.Version);
    configGroupProvider_ =
        std::make_unique<state::ConfigGroupProvider>(IAbTestsDataProvider(), GlobalAppConfigsContainer());
    globalConfigContainer_ = std::make_unique<state::GlobalConfigContainer>(
        AddressablesService(), GlobalUserDataContainer(), ConfigGroupProvider());
    campaignsService_ = std::make_unique<ads::CampaignsService>(
        GlobalConfigContainer(), GlobalUserDataContainer(), FirebaseRemoteConfigContainer());
    specificConfigContainer_ = std::make_unique<state::SpecificConfigContainer>(
        AddressablesService(), ConfigGroupProvider(), IRotationDataProvider(), GlobalUserDataContainer(),
        GlobalConfigContainer());
    userDataContainer_ = std::make_unique<state::UserDataContainer>(
        SpecificConfigContainer(), UserDataSaver(), GlobalUserDataContainer(), GlobalConfigContainer());
    eventConfigContainer_ = std::make_unique<state::EventConfigContainer>(
        AddressablesService(), ConfigGroupProvider(), IRotationDataProvider(), GlobalUserDataContainer());
    oldCoolnessService_ = std::make_unique<events::OldCoolnessService>();
    oldRotationService_ = std::make_unique<state::OldRotationService>(
        GlobalConfigContainer(), GlobalUserDataContainer(), OldCoolnessService());
    rotationService_ =
        std::make_unique<state::RotationService>(GlobalConfigContainer(), GlobalUserDataContainer());
    eventsService_ = std::make_unique<events::EventsService>();
    basicInfoLogger_ = std::make_unique<startup::BasicInfoLogger>(
        LogHandler(),
        startup::BasicInfoLogger::GlobalUserFacts{
            [this] { return GlobalUserDataContainer().Statistics().ReadOnly().LoginCount; },
            [this] { return GlobalUserDataContainer().HardResource().ReadOnly().Value(); },
        },
        InstallTimeService(), BuildConfigService());
    logHandlerLoader_ = std::make_unique<startup::LogHandlerLoader>(SpecificConfigContainer(), LogHandler());
    serverContext_ = std::make_unique<server::ServerContext>();
    migrateRareItems_ = std::make_unique<startup::MigrateRareItems>(GlobalUserDataContainer());
    tobrinsInitializeAnalyticsController_ =
        std::make_unique<analytics::TobrinsInitializeAnalyticsController>();
    approveService_ = std::make_unique<startup::ApproveService>();
    balanceVersionService_ = std::make_unique<state::BalanceVersionService>(
        AddressablesConfigsService(), GlobalUserDataContainer(), UserDataSaver(),
        GlobalAppConfigsContainer());
    globalUserDataSyncHelper_ = std::make_unique<startup::GlobalUserDataSyncHelper>(GlobalUserDataContainer(),
                                                                                    GlobalConfigContainer());
    abTestService_ =
        std::make_unique<state::AbTestService>(GlobalAppConfigsContainer(), GlobalUserDataContainer(),
                                               CampaignsService(), FirebaseRemoteConfigContainer());
    eventInfoProvider_ =
        std::make_unique<balance::EventInfoProvider>(GlobalAppConfigsContainer(), GlobalUserDataContainer());
    contentLevelSets_ = std::make_unique<ContentLevelSets>(AddressablesService(), BalanceVersionService());
    levelDataContainer_ = std::make_unique<field::LevelDataContainer>(
        *contentLevelSets_, GlobalUserDataContainer().BalanceVersionData(), IRotationDataProvider(),
        ConfigGroupProvider());
    gameSceneLoader_ = std::make_unique<startup::GameSceneLoader>(Owner().GetScene().Manager());
    reloadService_ = std::make_unique<startup::ReloadService>(
        AddressablesService(), ApproveService(), GlobalConfigContainer(), GlobalUserDataContainer(),
        BalanceVersionService(), GlobalUserDataSyncHelper(), AbTestService(), SpecificConfigContainer(),
        SpecificConfigContainer(), UserDataContainer(), InstallTimeService(), LevelDataContainer(),
        EventConfigContainer(), UserDataSaver(), GameSceneLoader());
    currentDayService_ =
        std::make_unique<startup::CurrentDayService>(SecondTickerService(), ICurrentDayDataProvider());
    keysMigrate_ = std::make_unique<startup::KeysMigrate>(IKeyResourceProvider(), EventsService());
    hardResourceValueLoader_ = std::make_unique<startup::HardResourceValueLoader>(GlobalUserDataContainer(),
                                                                                  SpecificConfigContainer());
    progressRestoreService_ = std::make_unique<userdata::ProgressRestoreService>(
        UserDataSaver(), FirebaseRemoteConfigContainer(), RoutineRunner(),
        TobrinsInitializeAnalyticsController(), template_.PackagedFilesDirectory);
    firstLoadInfo_ = std::make_unique<startup::FirstLoadInfo>();
    sessionPlayTimeMarks_ = std::make_unique<userdata::SessionPlayTimeMarks>();
}

task::Task<StartupOutcome> ProjectContext::Initialize() {
    if (startupSequence_ != nullptr) {
        return task::Task<StartupOutcome>::FromException(
            std::make_exception_ptr(std::logic_error("the global start-up runs once")));
    }
    BuildStartupSequence();
    return startupSequence_->Run();
}

void ProjectContext::BuildStartupSequence() {
    remoteServicesSequence_ = std::make_unique<StartupSequence>("Startup", &progress_);
    remoteServicesSequence_
        // No remote configuration exists yet to turn the loading of remote content off.
        ->Progress("AddressablesManagementService.Initialize",
                   [this] { return AddressablesManagementService().Initialize(false); })
        .Progress("AddressablesService.Initialize", [this] { return AddressablesService().Initialize(); })
        .Progress("AddressablesConfigsService.Initialize",
                  [this] { return AddressablesConfigsService().Initialize(); })
        .Progress("AddressablesLocalizationService.Initialize",
                  [this] { return AddressablesLocalizationService().Initialize(); });

    startupSequence_ = std::make_unique<StartupSequence>("Startup", &progress_);
    startupSequence_->Call("UserDataSaver.Initialize", [this] { UserDataSaver().Initialize(); })
        .Call("ApplicationEventsService.Initialize", [this] { ApplicationEventsService().Initialize(); })
        .Call("SecondTickerService.Initialize", [this] { SecondTickerService().Initialize(); })
        .Call("LogHandler.Initialize", [this] { LogHandler().Initialize(); })
        .Call("BuildConfigService.Initialize", [this] { BuildConfigService().Initialize(); })
        .Call("BasicInfoLogger.Initialize", [this] { BasicInfoLogger().Initialize(); })
        .Call("HistoricalProcessExitReasonsService.Initialize",
              [this] { HistoricalProcessExitReasonsService().Initialize(); })
        .Call("ServerTime.SetDependencies", [this] { ServerTime().SetDependencies(ServerContext()); })
        .Progress("ServerTime.Initialize", [this] { return ServerTime().Initialize(); })
        .Progress("LoadRemoteServices", [this] { return LoadRemoteServices(); })
        .Call("PlayerProgressIssueDebuggingService.Initialize",
              [this] {
                  PlayerProgressIssueDebuggingService().Initialize(
                      TobrinsInitializeAnalyticsController(), UserDataSaver().LevelSaveTrigger(),
                      [this] { return ReloadService().IsReloading(); });
              })
        .Progress("GlobalAppConfigsContainer.Initialize",
                  [this] { return GlobalAppConfigsContainer().Initialize(nullptr); })
        .Progress("ProgressRestoreService.Initialize",
                  [this] { return ProgressRestoreService().Initialize(); })
        .Await("ProgressRestoreService.CheckToRestore", [this] { return CheckToRestore(); })
        .Progress("GlobalUserDataContainer.Initialize",
                  [this] { return GlobalUserDataContainer().Initialize(); })
        .Await("MigrateRareItems.Initialize", [this] { return MigrateRareItems().Initialize(nullptr); })
        .Progress("BalanceVersionService.Initialize",
                  [this] { return BalanceVersionService().Initialize(nullptr); })
        .Progress("GlobalConfigContainer.Reload", [this] { return GlobalConfigContainer().Reload(); })
        .Call("GlobalUserDataSyncHelper.Sync", [this] { GlobalUserDataSyncHelper().Sync(); })
        .Start("ApplicationLoader.Initialize", [this] { return ApplicationLoader().Initialize(nullptr); })
        .Progress("AbTestService.Initialize", [this] { return AbTestService().Initialize(nullptr); })
        .Call("EventInfoProvider.Initialize", [this] { EventInfoProvider().Initialize(); })
        .Progress("SpecificConfigContainer.Reload",
                  [this] { return SpecificConfigContainer().Reload(common::EventType::Main); })
        .Progress("ApproveService.Initialize", [this] { return ApproveService().Initialize(); })
        .Progress("UserDataContainer.Initialize", [this] { return UserDataContainer().Initialize(); })
        .Progress("HardResourceValueLoader.Initialize",
                  [this] { return HardResourceValueLoader().Initialize(nullptr); })
        .Progress("LogHandlerLoader.Initialize", [this] { return LogHandlerLoader().Initialize(nullptr); })
        .Progress("InstallTimeService.Initialize", [this] { return InstallTimeService().Initialize(); })
        .Progress("LevelDataContainer.Initialize",
                  [this] { return LevelDataContainer().Initialize(nullptr); })
        .Progress("CurrentDayService.Initialize", [this] { return CurrentDayService().Initialize(); })
        .Progress("EventConfigContainer.Reload",
                  [this] { return EventConfigContainer().Reload(common::EventType::Main); })
        .Call("KeysMigrate.Migrate", [this] { KeysMigrate().Migrate(); });
}

task::Task<> ProjectContext::LoadRemoteServices() {
    co_await remoteServicesSequence_->Run();
}

task::Task<> ProjectContext::CheckToRestore() {
    const bool restored = co_await ProgressRestoreService().CheckToRestore();
    if (!restored) {
        co_return;
    }
    Log().Log("A prepared progress was restored; the game quits so that the next start loads it");
    // The steps after this one would load the restored files and write them back, and whatever is
    // still buffered belongs to the progress that was replaced.
    UserDataSaver().LockSaveFunctional();
    UserDataSaver().CleanBuffer();
    startupSequence_->Stop();
    common::PlatformExtension::QuitGame();
}

void ProjectContext::LateUpdate() {
    if (!isInitialized_) {
        return;
    }
    SchedulerService().LateTick();
}

void ProjectContext::OnDestroy() {
    bootstrap_ = {};
    if (addressablesService_ != nullptr) {
        addressablesService_->Dispose();
    }
}

}  // namespace tobrins::startup
