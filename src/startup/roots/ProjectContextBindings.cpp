#include "startup/roots/ProjectContext.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "ads/CampaignsService.h"
#include "analytics/AnrManager.h"
#include "analytics/HelpDeskService.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "balance/EventInfoProvider.h"
#include "common/AddressablesLocalizationService.h"
#include "common/AddressablesManagementService.h"
#include "common/IScheduler.h"
#include "common/ISpriteProvider.h"
#include "common/InstalledPackagesExtension.h"
#include "common/LocaleData.h"
#include "common/RoutineRunner.h"
#include "common/SecondTickerService.h"
#include "common/TobrinTextSettings.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/WorkersAbTestService.h"
#include "events/CoolnessService.h"
#include "events/EventsHistory.h"
#include "events/EventsService.h"
#include "events/OldCoolnessService.h"
#include "field/LevelDataContainer.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioDataLoader.h"
#include "field/view/VibrationController.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/LocalContentDelivery.h"
#include "platform/device/Vibrator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/ViewTemplateFinishing.h"
#include "server/ConnectionChecker.h"
#include "server/ServerContext.h"
#include "server/ServerProfileService.h"
#include "server/ServerTimeSynchronizer.h"
#include "server/TobrinsServer.h"
#include "server/TransactionSender.h"
#include "startup/AppTrackingTransparencyService.h"
#include "startup/ApplicationEventsService.h"
#include "startup/ApproveService.h"
#include "startup/BasicInfoLogger.h"
#include "startup/BuildConfigService.h"
#include "startup/CurrentDayService.h"
#include "startup/FirstLoadInfo.h"
#include "startup/HistoricalProcessExitReasonsService.h"
#include "startup/LogHandler.h"
#include "startup/PlayerProgressIssueDebuggingService.h"
#include "startup/SchedulerService.h"
#include "startup/roots/ApplicationLoader.h"
#include "startup/roots/ContentLevelSets.h"
#include "startup/roots/EventsServiceConfigsLoader.h"
#include "startup/roots/EventsServiceContent.h"
#include "startup/roots/FpsCounterAndInfoService.h"
#include "startup/roots/GameSceneLoader.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/GlobalUserDataSyncHelper.h"
#include "startup/roots/HardResourceValueLoader.h"
#include "startup/roots/HiddenMagicPointsMigrationService.h"
#include "startup/roots/KeysMigrate.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/LoadingWindowController.h"
#include "startup/roots/LogHandlerLoader.h"
#include "startup/roots/MigrateRareItems.h"
#include "startup/roots/ReloadService.h"
#include "state/AbTestService.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/BalanceVersionService.h"
#include "state/ConfigGroupProvider.h"
#include "state/EventConfigContainer.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/OldRotationService.h"
#include "state/RotationService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/debug/DebugConsoleContainer.h"
#include "ui/debug/FpsCounterAndInfo.h"
#include "ui/popup/diskspace/DiskSpaceController.h"
#include "ui/popup/diskspace/DiskSpacePopupProvider.h"
#include "ui/popup/gdpr/GDPRPopupController.h"
#include "ui/popup/gdpr/GDPRPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "userdata/AppMetricaSessionDataController.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/InstallTimeService.h"
#include "userdata/ProgressRestoreService.h"
#include "userdata/SessionPlayTimeMarks.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

void ProjectContext::InitializeBindings() {
    if (bindingsBuilt_) {
        throw std::logic_error("the global services are built once");
    }
    bindingsBuilt_ = true;
    const std::filesystem::path& content = template_.ContentDirectory;

    routineRunner_ = &Owner().AddComponent<common::RoutineRunner>();
    uiProvider_ = &ui::UIProvider::Build(Owner().CreateChild("UIProvider"));
    uiBlockerService_ = std::make_unique<ui::UIBlockerService>(UIProvider());
    BuildStartupPopups();
    debugConsoleContainer_ = std::make_unique<ui::debug::DebugConsoleContainer>();
    textRendererRegistry_ = std::make_unique<common::TextRendererRegistry>();
    tobrinTextSettings_ = std::make_unique<common::TobrinTextSettings>(*textRendererRegistry_);
    if (template_.ShowFpsOverlay) {
        fpsCounterAndInfo_ = &ui::debug::FpsCounterAndInfo::Build(
            Owner().CreateChild(std::string(ui::debug::FpsCounterAndInfo::ObjectName)),
            debugConsoleContainer_.get());
    }
    anrManager_ = std::make_unique<analytics::AnrManager>();
    userDataSaver_ = std::make_unique<userdata::UserDataSaver>(AnrManager());
    playerProgressIssueDebuggingService_ = std::make_unique<startup::PlayerProgressIssueDebuggingService>();
    appMetricaSessionDataController_ =
        std::make_unique<userdata::AppMetricaSessionDataController>(UserDataSaver());
    sdkBridges_ = std::make_unique<GlobalSdkBridges>();
    BuildGameServerClient();
    transactionSender_ = std::make_unique<server::TransactionSender>();
    server::ServerTimeSynchronizer::Settings timeSettings;
    timeSettings.MaxClockSkewSeconds =
        template_.MaxServerClockSkewSeconds.value_or(timeSettings.MaxClockSkewSeconds);
    timeSettings.SavedInstallTimeUtc = [this] { return InstallTimeService().ReadSavedInstallTimeUtc(); };
    serverTime_ = std::make_unique<server::ServerTimeSynchronizer>(
        ConnectionChecker(), UserDataSaver(), TobrinsServer(), TransactionSender(), std::move(timeSettings));
    applicationEventsService_ = std::make_unique<startup::ApplicationEventsService>();
    // Before the game scene's quit listeners and its teardown: what awaits the server goes on
    // while the scene's services still exist.
    quitToken_ = applicationEventsService_->ApplicationQuit().Add([this] { EndServerTraffic(); });
    sdkBridges_->FollowApplication(applicationEventsService_->ApplicationPause());
    contentDelivery_ =
        std::make_unique<platform::assets::LocalContentDelivery>(platform::assets::AssetLoader::Current());
    addressablesManagementService_ = std::make_unique<common::AddressablesManagementService>(
        ConnectionChecker(), *contentDelivery_, content / "build");
    addressablesConfigsService_ = std::make_unique<state::AddressablesConfigsService>();
    addressablesService_ = std::make_unique<state::AddressablesService>(template_.GlobalAddressables,
                                                                        AddressablesConfigsService());
    // Interface icons come from the loaded mode's sprites; a failed sprite pack (logged by its
    // load) leaves them without.
    ui::common::ImageExtensions::SetSpriteSource([]() -> std::shared_ptr<const common::ISpriteProvider> {
        const state::AddressablesService* service = state::AddressablesService::Instance();
        // The views built before the content is loaded (the loading window, the start-up checks)
        // ask too: they get no sprites rather than an error.
        if (service == nullptr || !service->IsInitialized()) {
            return nullptr;
        }
        try {
            return service->SpriteProvider();
        } catch (const std::exception&) {
            return nullptr;
        }
    });
    // The parts the view templates leave bare get the pack's frames from the same sprites.
    platform::engine::SetViewTemplateFinishingStep(&ui::common::ViewSkin::Apply);
    globalAppConfigsContainer_ = std::make_unique<state::GlobalAppConfigsContainer>(AddressablesService());
    addressablesLocalizationService_ = std::make_unique<common::AddressablesLocalizationService>();
    BuildRemoteConfiguration();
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
    helpDeskService_ = std::make_unique<analytics::HelpDeskService>(
        SdkBridges().HelpDesk(), FirebaseRemoteConfigContainer(), IGdprDataProvider(),
        [this] { return std::to_string(GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid()); });
    loadingWindowController_ = std::make_unique<startup::LoadingWindowController>(
        GlobalUserDataContainer(), HelpDeskService(), template_.CodeVersionConfig.Version);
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
    // The calendar comes before the events service that reads it, and the history before the
    // coolness that reads it.
    eventInfoProvider_ =
        std::make_unique<balance::EventInfoProvider>(GlobalAppConfigsContainer(), GlobalUserDataContainer());
    eventsHistory_ = std::make_unique<events::EventsHistory>(IICoolnessDataProvider(), EventInfoProvider());
    coolnessService_ = std::make_unique<events::CoolnessService>(EventsHistory(), GlobalUserDataContainer(),
                                                                 GlobalConfigContainer());
    oldCoolnessService_ = std::make_unique<events::OldCoolnessService>(
        EventsHistory(), GlobalUserDataContainer(), GlobalUserDataContainer(), GlobalConfigContainer());
    oldRotationService_ = std::make_unique<state::OldRotationService>(
        GlobalConfigContainer(), GlobalUserDataContainer().RotationData(), OldCoolnessService());
    rotationService_ = std::make_unique<state::RotationService>(GlobalConfigContainer(),
                                                                GlobalUserDataContainer().RotationData());
    eventsServiceConfigsLoader_ = std::make_unique<startup::EventsServiceConfigsLoader>(
        AddressablesService(), GlobalUserDataContainer());
    eventsServiceContent_ = std::make_unique<startup::EventsServiceContent>(
        AddressablesService(), GlobalAppConfigsContainer(), RotationService(), OldRotationService());
    {
        events::EventsServiceDependencies dependencies;
        dependencies.Calendar = eventInfoProvider_.get();
        dependencies.Persistent = &UserDataContainer().Persistent();
        dependencies.Crowns = &ICrownResourceProvider();
        dependencies.Statistics = &IStatisticsDataProvider();
        dependencies.Saver = &UserDataSaver();
        dependencies.ConfigsLoader = eventsServiceConfigsLoader_.get();
        dependencies.SecondPassedStream = SecondTickerService().SecondPassedStream();
        dependencies.Keys = &IKeyResourceProvider();
        dependencies.Mechanics = &GlobalUserDataContainer();
        dependencies.BalanceVersion = &GlobalUserDataContainer().BalanceVersionData();
        dependencies.Rotation = &IRotationDataProvider();
        dependencies.GlobalResources = &GlobalUserDataContainer().GlobalResources();
        dependencies.GlobalRecords = &GlobalUserDataContainer();
        dependencies.FirstEnter = &UserDataContainer().FirstEnter();
        dependencies.Content = eventsServiceContent_.get();
        dependencies.Coolness = coolnessService_.get();
        dependencies.OldCoolness = oldCoolnessService_.get();
        dependencies.HasRatingServer = !template_.GameServerUri.empty();
        eventsService_ = std::make_unique<events::EventsService>(std::move(dependencies));
    }
    coolnessService_->SetDependency(EventsService());
    oldCoolnessService_->SetDependency(EventsService());
    basicInfoLogger_ = std::make_unique<startup::BasicInfoLogger>(
        LogHandler(),
        startup::BasicInfoLogger::GlobalUserFacts{
            [this] { return GlobalUserDataContainer().Statistics().ReadOnly().LoginCount; },
            [this] { return GlobalUserDataContainer().HardResource().ReadOnly().Value(); },
        },
        InstallTimeService(), BuildConfigService());
    logHandlerLoader_ = std::make_unique<startup::LogHandlerLoader>(SpecificConfigContainer(), LogHandler());
    serverContext_ = std::make_unique<server::ServerContext>(
        [this] { return ICrownResourceProvider().CrownResource().ReadOnly().Value(); });
    serverProfileService_ = std::make_unique<server::ServerProfileService>();
    BuildAccounts();
    BuildRealRating();
    migrateRareItems_ = std::make_unique<startup::MigrateRareItems>(GlobalUserDataContainer());
    hiddenMagicPointsMigrationService_ = std::make_unique<startup::HiddenMagicPointsMigrationService>();
    BuildAnalytics();
    approveService_ = std::make_unique<startup::ApproveService>();
    balanceVersionService_ = std::make_unique<state::BalanceVersionService>(
        AddressablesConfigsService(), GlobalUserDataContainer(), UserDataSaver(),
        GlobalAppConfigsContainer());
    globalUserDataSyncHelper_ = std::make_unique<startup::GlobalUserDataSyncHelper>(GlobalUserDataContainer(),
                                                                                    GlobalConfigContainer());
    abTestService_ =
        std::make_unique<state::AbTestService>(GlobalAppConfigsContainer(), GlobalUserDataContainer(),
                                               CampaignsService(), FirebaseRemoteConfigContainer());
    contentLevelSets_ = std::make_unique<ContentLevelSets>(AddressablesService(), BalanceVersionService());
    levelDataContainer_ = std::make_unique<field::LevelDataContainer>(
        *contentLevelSets_, GlobalUserDataContainer().BalanceVersionData(), IRotationDataProvider(),
        ConfigGroupProvider());
    gameSceneLoader_ = std::make_unique<startup::GameSceneLoader>(Owner().GetScene().Manager());
    loadingScreenController_ =
        std::make_unique<startup::LoadingScreenController>(UIProvider(), AddressablesService());
    reloadService_ = std::make_unique<startup::ReloadService>(
        AddressablesService(), &LoadingScreenController(), ApproveService(), GlobalConfigContainer(),
        GlobalUserDataContainer(), BalanceVersionService(), GlobalUserDataSyncHelper(), AbTestService(),
        SpecificConfigContainer(), SpecificConfigContainer(), UserDataContainer(), InstallTimeService(),
        LevelDataContainer(), EventConfigContainer(), UserDataSaver(), GameSceneLoader());
    reloadService_->SetModeVariantsStep(
        [this] { SpecificConfigContainer().Variants = EventsService().CheckUpdateComplexityVariant(); });
    reloadService_->SetEventsReload(&EventsService());
    BuildServerRemoteConfigs();
    BuildStartupChecks();
    BuildProgressRemoval();
    BuildProgressAndAuthManager();
    BuildDeepLinksAndResend();
    currentDayService_ =
        std::make_unique<startup::CurrentDayService>(SecondTickerService(), ICurrentDayDataProvider());
    keysMigrate_ = std::make_unique<startup::KeysMigrate>(IKeyResourceProvider(), EventsService());
    hardResourceValueLoader_ = std::make_unique<startup::HardResourceValueLoader>(GlobalUserDataContainer(),
                                                                                  SpecificConfigContainer());
    progressRestoreService_ = std::make_unique<userdata::ProgressRestoreService>(
        UserDataSaver(), FirebaseRemoteConfigContainer(), RoutineRunner(),
        TobrinsInitializeAnalyticsController(), template_.PackagedFilesDirectory);
    gdprPopupController_ = std::make_unique<ui::popup::gdpr::GDPRPopupController>(
        GDPRPopupProvider(), IGdprDataProvider(), UIProvider(),
        ui::popup::gdpr::GDPRPopupController::Links{template_.TermsOfUseUrl, template_.PrivacyPolicyUrl},
        template_.PlayerCanAnswer);
    appTrackingTransparencyService_ = std::make_unique<startup::AppTrackingTransparencyService>();
    diskSpaceController_ = std::make_unique<ui::popup::diskspace::DiskSpaceController>(
        DiskSpacePopupProvider(), UIProvider(), template_.PlayerCanAnswer);
    if (fpsCounterAndInfo_ != nullptr) {
        fpsCounterAndInfoService_ = std::make_unique<startup::FpsCounterAndInfoService>(
            *fpsCounterAndInfo_, GlobalUserDataContainer(), ConnectionChecker(),
            template_.CodeVersionConfig.Version);
    }
    firstLoadInfo_ = std::make_unique<startup::FirstLoadInfo>();
    sessionPlayTimeMarks_ = std::make_unique<userdata::SessionPlayTimeMarks>();

    // The audio lives for the whole run; it plays on the process's audio device.
    audioSystem_ = std::make_unique<field::view::AudioSystem>(IAudioDataLoader(), IAudioSettings());
    vibrator_ = std::make_unique<platform::device::DesktopVibrator>();
    vibrationController_ = std::make_unique<field::view::VibrationController>(
        GlobalUserDataContainer(), *vibrator_, template_.ContentDirectory / "build");
}

void ProjectContext::BuildStartupPopups() {
    // Over the loading window, hidden until a check needs them.
    platform::engine::GameObject* layer = UIProvider().PopupRootOverLoading();
    platform::engine::GameObject& gdpr =
        layer->CreateChild(std::string(ui::popup::gdpr::GDPRPopupProvider::ObjectName));
    gdprPopupProvider_ = &ui::popup::gdpr::GDPRPopupProvider::Build(gdpr);
    gdpr.SetActive(false);
    platform::engine::GameObject& diskSpace =
        layer->CreateChild(std::string(ui::popup::diskspace::DiskSpacePopupProvider::ObjectName));
    diskSpacePopupProvider_ = &ui::popup::diskspace::DiskSpacePopupProvider::Build(diskSpace);
    diskSpace.SetActive(false);
}

}  // namespace tobrins::startup
