/*
 * Tears down the services of the global root one by one, users ahead of what they use. The order
 * runs across modules, so the members of one module are reset at several places: the accounts go
 * before the records they read, and the server client goes near the end because the accounts send
 * through it. Since many services are built with plain references to others, moving a line up can
 * leave a living service with a reference to a destroyed one. The modules themselves stay; what
 * they hold is reset.
 */
#include "startup/roots/ProjectContext.h"

#include "ads/AdsLogger.h"
#include "ads/BaseRewardedAdsService.h"
#include "ads/CampaignsService.h"
#include "ads/IAdInputBlocker.h"
#include "ads/MaxSdkBannerService.h"
#include "ads/MaxSdkInitializer.h"
#include "ads/MaxSdkInterstitialAdsService.h"
#include "ads/MaxSdkRewardedAdsService.h"
#include "analytics/AddressablesAnalytics.h"
#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/AnalyticsConfigLoader.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsMigration.h"
#include "analytics/AnalyticsPrivacy.h"
#include "analytics/AnrManager.h"
#include "analytics/AnrService.h"
#include "analytics/DesktopAppMetricaSdk.h"
#include "analytics/DesktopFirebaseAnalyticsSdk.h"
#include "analytics/HelpDeskService.h"
#include "analytics/IServerAnalyticsData.h"
#include "analytics/MailEvents_ProjectContext.h"
#include "analytics/OstrelAnalytics.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/TobrinsAnalyticsFillCommonFields.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "balance/EventInfoProvider.h"
#include "common/AddressablesLocalizationService.h"
#include "common/AddressablesManagementService.h"
#include "common/ErrorReporter.h"
#include "common/IScheduler.h"
#include "common/InstalledPackagesExtension.h"
#include "common/Locale.h"
#include "common/LocaleData.h"
#include "common/PlatformExtension.h"
#include "common/SecondTickerService.h"
#include "common/TobrinTextSettings.h"
#include "config/AnrManagerRemoteConfig.h"
#include "config/AppConfigProvider.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/IRemoteConfigClient.h"
#include "config/IServerRemoteConfigsPayloadReader.h"
#include "config/WorkersAbTestService.h"
#include "events/CoolnessService.h"
#include "events/EventsHistory.h"
#include "events/EventsService.h"
#include "events/EventsServiceInitialArguments.h"
#include "events/IEventConfigsLoader.h"
#include "events/IEventContent.h"
#include "events/OldCoolnessService.h"
#include "events/RealRatingService.h"
#include "field/LevelDataContainer.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioDataLoader.h"
#include "field/view/VibrationController.h"
#include "meta/dailyvisits/DailyVisitService.h"
#include "meta/mail/MailService.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/LocalContentDelivery.h"
#include "platform/device/Vibrator.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/Logger.h"
#include "platform/sdk/IAdMediationSdk.h"
#include "platform/sdk/IAdQualitySdk.h"
#include "platform/sdk/IStore.h"
#include "promotions/CriteriaInfo.h"
#include "server/AuthorizationService.h"
#include "server/ClientController.h"
#include "server/ConnectionChecker.h"
#include "server/DeepLinkService.h"
#include "server/IProfileComparator.h"
#include "server/ISessionPlayerData.h"
#include "server/KeysAndCrownsStartTransaction.h"
#include "server/ProfileSaveData.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressService.h"
#include "server/ResendService.h"
#include "server/SaveProfileAnalyticsProvider.h"
#include "server/ServerContext.h"
#include "server/ServerProfileManager.h"
#include "server/ServerProfileService.h"
#include "server/ServerTimeSynchronizer.h"
#include "server/SessionClientDataProvider.h"
#include "server/TobrinsServer.h"
#include "server/TransactionSender.h"
#include "shop/IAPLoader.h"
#include "shop/IAPManager.h"
#include "startup/AppTrackingTransparencyService.h"
#include "startup/ApplicationEventsService.h"
#include "startup/ApproveService.h"
#include "startup/BasicInfoLogger.h"
#include "startup/BuildConfigService.h"
#include "startup/CurrentDayService.h"
#include "startup/FirstLoadInfo.h"
#include "startup/ForceUpdateController.h"
#include "startup/HistoricalProcessExitReasonsService.h"
#include "startup/InAppUpdateService.h"
#include "startup/LogHandler.h"
#include "startup/PlayerProgressIssueDebuggingService.h"
#include "startup/SchedulerService.h"
#include "startup/TechWorkController.h"
#include "startup/roots/ApplicationLoader.h"
#include "startup/roots/ContentLevelSets.h"
#include "startup/roots/FpsCounterAndInfoService.h"
#include "startup/roots/GameSceneLoader.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/GlobalUserDataSyncHelper.h"
#include "startup/roots/HardResourceValueLoader.h"
#include "startup/roots/HiddenMagicPointsMigrationService.h"
#include "startup/roots/KeysMigrate.h"
#include "startup/roots/LevelValidationManager.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/LoadingWindowController.h"
#include "startup/roots/LogHandlerLoader.h"
#include "startup/roots/MigrateRareItems.h"
#include "startup/roots/ReloadService.h"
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
#include "state/ServerRemoteConfigsService.h"
#include "state/ServerRemoteConfigsUpdateHandler.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/runtime/TutorialLoader.h"
#include "ui/debug/DebugConsoleContainer.h"
#include "ui/popup/diskspace/DiskSpaceController.h"
#include "ui/popup/gdpr/GDPRPopupController.h"
#include "ui/root/UIBlockerService.h"
#include "userdata/AppMetricaSessionDataController.h"
#include "userdata/InstallTimeService.h"
#include "userdata/ProgressRestoreService.h"
#include "userdata/RemoteActionsControlService.h"
#include "userdata/ServerCacheDataContainer.h"
#include "userdata/SessionPlayTimeMarks.h"
#include "userdata/UserDataSaver.h"

// The release of the global root's services, in their one order: a unit of its own, since it needs
// every service's type (more than a compiler fits in its memory beside the rest of the root, under
// the sanitizers).

namespace tobrins::startup {

// The module pointers are dereferenced without a check, so the modules named below must exist when
// this runs. A service that was not built is no obstacle, as resetting an empty smart pointer does
// nothing. Afterwards these members are null, and code that reaches a service through the root
// must no longer run.
void ProjectContext::ReleaseServices() {
    // The start-up first, as it refers to the services: a task of it still awaited ends canceled
    // while they exist.
    bootstrap_ = {};
    eventsServiceInitialized_ = {};
    bootstrapDone_ = {};
    // The two sequences go only after the three values above are emptied, so anything that ends
    // there still finds both sequences alive.
    remoteServicesSequence_.reset();
    startupSequence_.reset();
    // The server's copy of the level milestones sends through the server and the records.
    globalAnalyticsModule_->ReleaseLevelEventsAppsFlyer();
    // The session's groups read the records and the reload service reports through one of them.
    globalAnalyticsModule_->ReleaseSessionAnalytics();
    // The purchase loader holds the analytics controller it was started with, and the game scene's
    // purchase manager is gone by now.
    // The piggy bank reads the records and the payment criteria.
    piggyBankModule_->piggyBankService_.reset();
    // The ad units before the mediation's start they follow, the start before the SDK.
    adsModule_->ReleasePlayableAds();
    adsModule_->interstitialAds_.reset();
    adsModule_->bannerAds_.reset();
    adsModule_->rewardedAds_.reset();
    adsModule_->inputBlocker_.reset();
    adsModule_->maxSdkInitializer_.reset();
    adsModule_->adsLogger_.reset();
    adsModule_->adQualitySdk_.reset();
    // The SDK object is the last of the ads group, so none of the ads objects reset above can call
    // into it after its end.
    adsModule_->sdk_.reset();
    purchasesModule_->iapLoader_.reset();
    purchasesModule_->iapManager_.reset();
    // The store goes after the loader and the manager, so neither of them outlives it.
    purchasesModule_->store_.reset();
    mailModule_->mailService_.reset();
    mailModule_->mailEvents_.reset();
    ratingModule_->realRatingService_.reset();
    ratingModule_->ratingStartSource_.reset();
    // This controller has to live until iapLoader_ is gone, so the purchases are reset above the
    // analytics and must stay there.
    globalAnalyticsModule_->tobrinsAnalyticsController_.reset();
    globalAnalyticsModule_->anrService_.reset();
    globalAnalyticsModule_->addressablesAnalytics_.reset();
    globalAnalyticsModule_->analyticsMigration_.reset();
    globalAnalyticsModule_->tobrinsAnalyticsFillCommonFields_.reset();
    globalAnalyticsModule_->analyticsAdaptersFactory_.reset();
    globalAnalyticsModule_->analyticsConfigLoader_.reset();
    globalAnalyticsModule_->serverAnalyticsData_.reset();
    globalAnalyticsModule_->firebaseAnalyticsSdk_.reset();
    globalAnalyticsModule_->appMetricaSdk_.reset();
    globalAnalyticsModule_->ostrelAnalytics_.reset();
    // The HTTP client goes after the analytics objects above it, so none of those can be left with
    // a client that no longer exists.
    globalAnalyticsModule_->analyticsHttpClient_.reset();
    interfaceModule_->fpsCounterAndInfoService_.reset();
    interfaceModule_->tobrinTextSettings_.reset();
    interfaceModule_->textRendererRegistry_.reset();
    interfaceModule_->debugConsoleContainer_.reset();
    migrationsModule_->hiddenMagicPointsMigrationService_.reset();
    interfaceModule_->appTrackingTransparencyService_.reset();
    interfaceModule_->diskSpaceController_.reset();
    interfaceModule_->gdprPopupController_.reset();
    // The module that owns a member does not decide its place in the order: this one belongs to
    // the reload module and goes between two members of the interface module. Sorting the lines by
    // module would change the order of destruction.
    reloadModule_->loadingScreenController_.reset();
    interfaceModule_->loadingWindowController_.reset();
    platformModule_->helpDeskService_.reset();
    interfaceModule_->uiBlockerService_.reset();
    interfaceModule_->vibrationController_.reset();
    interfaceModule_->vibrator_.reset();
    interfaceModule_->audioSystem_.reset();
    platformModule_->sessionPlayTimeMarks_.reset();
    platformModule_->firstLoadInfo_.reset();
    migrationsModule_->progressRestoreService_.reset();
    migrationsModule_->hardResourceValueLoader_.reset();
    migrationsModule_->keysMigrate_.reset();
    migrationsModule_->dailyVisitService_.reset();
    migrationsModule_->currentDayService_.reset();
    startupChecksModule_->remoteActionsControlService_.reset();
    startupChecksModule_->forceUpdateController_.reset();
    startupChecksModule_->inAppUpdateService_.reset();
    startupChecksModule_->techWorkController_.reset();
    remoteConfigModule_->serverRemoteConfigsUpdateHandler_.reset();
    remoteConfigModule_->serverRemoteConfigsService_.reset();
    remoteConfigModule_->serverRemoteConfigsPayloadReader_.reset();
    reloadModule_->reloadService_.reset();
    reloadModule_->gameSceneLoader_.reset();
    reloadModule_->levelDataContainer_.reset();
    reloadModule_->contentLevelSets_.reset();
    eventsModule_->eventInfoProvider_.reset();
    reloadModule_->abTestService_.reset();
    reloadModule_->globalUserDataSyncHelper_.reset();
    reloadModule_->balanceVersionService_.reset();
    reloadModule_->approveService_.reset();
    globalAnalyticsModule_->tobrinsInitializeAnalyticsController_.reset();
    migrationsModule_->migrateRareItems_.reset();
    // From here the accounts go roughly in reverse of their building. The resend service was
    // handed the deep link service, the server profile manager and the progress and auth manager,
    // so it goes before all three.
    accountsModule_->resendService_.reset();
    // This provider was built on a stream of the deep link service, so it goes while that service
    // still exists.
    accountsModule_->saveProfileAnalyticsProvider_.reset();
    accountsModule_->deepLinkService_.reset();
    // The manager was given a plain pointer to the removal service and references to the profile
    // comparator and the server profile manager, so it goes ahead of these three. Resetting the
    // removal service first would leave the manager with a dangling pointer.
    accountsModule_->progressAndAuthManager_.reset();
    accountsModule_->removeProgressService_.reset();
    accountsModule_->profileComparator_.reset();
    // The server profile manager was built with profileSaveData_, the authorization service and
    // the profile service, so all three are still there when it ends.
    accountsModule_->serverProfileManager_.reset();
    // profileSaveData_ keeps a reference to sessionPlayerData_ and takes its snapshots through it,
    // so it is the first of the two to go. The session client data provider was built with the
    // same object and also goes before it.
    accountsModule_->profileSaveData_.reset();
    accountsModule_->authorizationService_.reset();
    accountsModule_->sessionClientDataProvider_.reset();
    accountsModule_->sessionPlayerData_.reset();
    accountsModule_->serverProfileService_.reset();
    // The server context was passed to the authorization service, the profile manager, the
    // comparator, the removal service, the progress and auth manager and the deep link service, so
    // it closes the accounts group.
    accountsModule_->serverContext_.reset();
    platformModule_->logHandlerLoader_.reset();
    platformModule_->basicInfoLogger_.reset();
    eventsModule_->eventsHistory_.reset();
    eventsModule_->eventsService_.reset();
    eventsModule_->eventsServiceContent_.reset();
    eventsModule_->eventsServiceConfigsLoader_.reset();
    eventsModule_->rotationService_.reset();
    eventsModule_->oldRotationService_.reset();
    eventsModule_->oldCoolnessService_.reset();
    eventsModule_->coolnessService_.reset();
    recordsModule_->eventConfigContainer_.reset();
    // The profile comparator was built with this container and with globalUserDataContainer_, and
    // the session's player numbers are read through both when asked. The accounts therefore have
    // to be gone before either container is reset.
    recordsModule_->userDataContainer_.reset();
    recordsModule_->specificConfigContainer_.reset();
    recordsModule_->campaignsService_.reset();
    recordsModule_->criteriaInfo_.reset();
    recordsModule_->globalConfigContainer_.reset();
    recordsModule_->configGroupProvider_.reset();
    // This container goes last of the records. The authorization, first-enter and statistics data
    // that the accounts' services were built with come from it, so an earlier reset would take the
    // data away under them.
    recordsModule_->globalUserDataContainer_.reset();
    platformModule_->schedulerService_.reset();
    platformModule_->applicationLoader_.reset();
    platformModule_->workersAbTestService_.reset();
    platformModule_->historicalProcessExitReasonsService_.reset();
    platformModule_->buildConfigService_.reset();
    // A profile save asks this service for the install time on each read, so it stays until
    // profileSaveData_ is gone.
    platformModule_->installTimeService_.reset();
    platformModule_->logHandler_.reset();
    platformModule_->installedPackagesExtension_.reset();
    platformModule_->secondTickerService_.reset();
    remoteConfigModule_->cacheDataContainer_.reset();
    remoteConfigModule_->firebaseRemoteConfigContainer_.reset();
    remoteConfigModule_->firebaseRemoteConfigsService_.reset();
    remoteConfigModule_->remoteConfigClient_.reset();
    remoteConfigModule_->remoteConfigHttpClient_.reset();
    // The authorization service and the save analytics provider look up the app config through
    // callbacks at the moment they need it, not when they are built, so the config provider has to
    // outlast them both.
    remoteConfigModule_->appConfigProvider_.reset();
    contentModule_->tutorialLoader_.reset();
    contentModule_->addressablesLocalizationService_.reset();
    // The profile comparator asks this container for the current balance version through a
    // callback, so the container stays until the comparator is gone.
    contentModule_->globalAppConfigsContainer_.reset();
    contentModule_->addressablesService_.reset();
    contentModule_->addressablesConfigsService_.reset();
    contentModule_->addressablesManagementService_.reset();
    // The content delivery is the last of the content group to go, so the asset and config
    // services reset above never outlive it.
    contentModule_->contentDelivery_.reset();
    platformModule_->applicationEventsService_.reset();
    // The removal service asks the server clock through a callback whether a removal is due, so
    // the clock is kept past the accounts.
    gameServerModule_->serverTime_.reset();
    // The sender was handed to the authorization, profile, removal, progress and deep link
    // services, so it can go only once these are reset.
    gameServerModule_->transactionSender_.reset();
    // The server object was built with the client controller and the connection checker, and
    // online both of those were built on httpClient_, so the resets run server, checker,
    // controller, HTTP client. Offline there is no controller and no HTTP client, and those two
    // resets do nothing.
    gameServerModule_->tobrinsServer_.reset();
    gameServerModule_->connectionChecker_.reset();
    gameServerModule_->clientController_.reset();
    gameServerModule_->httpClient_.reset();
    // The deep link service was given streams of the Facebook bridge, which is reached through
    // these bridges, so they stay until that service is gone.
    platformModule_->sdkBridges_.reset();
    platformModule_->appMetricaSessionDataController_.reset();
    platformModule_->playerProgressIssueDebuggingService_.reset();
    // The saver was passed to the profile manager, the comparator, the removal service and the
    // progress and auth manager, and a hook of the profile manager forces a save through it. It
    // therefore goes close to the very end.
    platformModule_->userDataSaver_.reset();
    platformModule_->anrManager_.reset();
}

}  // namespace tobrins::startup
