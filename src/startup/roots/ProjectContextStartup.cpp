/*
 * Starts the game's global services in a fixed order and tells the caller how that ended.
 * Bootstrap launches RunBootstrap, which sets up the texts, builds the bindings and then runs
 * startupSequence_; BuildStartupSequence merely lists the steps of that sequence. Loading the
 * remote configs and the content is a second sequence, run as one step of the first. The step
 * lambdas fetch their services when they run, so a step may rely on the steps above it, but not on
 * the end of one launched with Start. Members such as disableLoadingRemotes_ and sessionHistory_
 * carry values from one step to a later one.
 */
#include "startup/roots/ProjectContext.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "ads/AdsLogger.h"
#include "ads/BaseRewardedAdsService.h"
#include "ads/IAdInputBlocker.h"
#include "ads/MaxSdkBannerService.h"
#include "ads/MaxSdkInitializer.h"
#include "ads/MaxSdkInterstitialAdsService.h"
#include "ads/MaxSdkRewardedAdsService.h"
#include "analytics/AddressablesAnalytics.h"
#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/AnalyticsConfigLoader.h"
#include "analytics/AnalyticsMigration.h"
#include "analytics/AnrManager.h"
#include "analytics/AnrService.h"
#include "analytics/HelpDeskService.h"
#include "analytics/InitialAnalyticsArguments.h"
#include "analytics/MailEvents_ProjectContext.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/TobrinsAnalyticsFillCommonFields.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "balance/EventInfoProvider.h"
#include "common/AddressablesLocalizationService.h"
#include "common/AddressablesManagementService.h"
#include "common/Locale.h"
#include "common/LocaleData.h"
#include "common/PlatformExtension.h"
#include "common/SecondTickerService.h"
#include "common/TobrinTextSettings.h"
#include "config/AppConfigProvider.h"
#include "config/FirebaseInitialArgument.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "events/EventsService.h"
#include "events/EventsServiceInitialArguments.h"
#include "events/RealRatingService.h"
#include "field/LevelDataContainer.h"
#include "field/view/AudioSystem.h"
#include "field/view/VibrationController.h"
#include "meta/dailyvisits/DailyVisitService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/sdk/IAdMediationSdk.h"
#include "platform/sdk/IAdQualitySdk.h"
#include "server/AuthorizationService.h"
#include "server/DeepLinkService.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressService.h"
#include "server/ResendService.h"
#include "server/ServerContext.h"
#include "server/ServerTimeSynchronizer.h"
#include "server/TransactionSender.h"
#include "shop/IAPLoader.h"
#include "shop/IAPLoaderInitialArguments.h"
#include "startup/ApplicationEventsService.h"
#include "startup/ApproveService.h"
#include "startup/BasicInfoLogger.h"
#include "startup/BuildConfigService.h"
#include "startup/CurrentDayService.h"
#include "startup/ForceUpdateController.h"
#include "startup/HistoricalProcessExitReasonsService.h"
#include "startup/InAppUpdateService.h"
#include "startup/LogHandler.h"
#include "startup/PlayerProgressIssueDebuggingService.h"
#include "startup/TechWorkController.h"
#include "startup/roots/ApplicationLoader.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/GlobalUserDataSyncHelper.h"
#include "startup/roots/HardResourceValueLoader.h"
#include "startup/roots/HiddenMagicPointsMigrationService.h"
#include "startup/roots/KeysMigrate.h"
#include "startup/roots/LevelValidationManager.h"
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
#include "state/EventConfigContainer.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/ServerRemoteConfigsService.h"
#include "state/ServerRemoteConfigsUpdateHandler.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/runtime/TutorialLoader.h"
#include "ui/popup/diskspace/DiskSpaceController.h"
#include "ui/popup/gdpr/GDPRPopupController.h"
#include "ui/root/UIProvider.h"
#include "userdata/InstallTimeService.h"
#include "userdata/ProgressRestoreService.h"
#include "userdata/ServerCacheDataContainer.h"
#include "userdata/UserDataSaver.h"

// The global start-up: the bootstrap and the steps it runs, in their order.
namespace tobrins::startup {

namespace task = platform::task;

namespace {

// The log is a local static, built on the first call, so it does not depend on the order in which
// globals of other translation units are constructed.
const platform::log::FeatureLog& StartupLog() {
    static const platform::log::FeatureLog log("Startup");
    return log;
}

}  // namespace

// Start without a loading window of the caller's: the null is stored and reaches
// LoadingWindowController.Initialize unchanged.
task::Task<StartupOutcome> ProjectContext::Bootstrap() {
    return Bootstrap(nullptr);
}

// The returned task belongs to bootstrapDone_, not to the routine itself, so the caller may drop
// it without ending the start-up. It yields an outcome when the sequence ran, and throws when the
// locale, the bindings or a step let an exception through. The pointer is kept without ownership,
// so the window provider has to live at least until the first step has used it.
task::Task<StartupOutcome> ProjectContext::Bootstrap(
    ui::window::loading::MainLoadingWindowProvider* mainLoadingWindow) {
    // bootstrap_ keeps the routine's task and is not reset here, so a later call is refused even
    // after the first start has ended. The refusal arrives as a failed task, not as a throw from
    // the call, and leaves the first start and its result untouched.
    if (bootstrap_.IsValid()) {
        return task::Task<StartupOutcome>::FromException(
            std::make_exception_ptr(std::logic_error("the global root starts once")));
    }
    // Has to be stored before RunBootstrap is called: the first step of the sequence reads this
    // member.
    mainLoadingWindow_ = mainLoadingWindow;
    // Held here rather than by the caller: the routine refers to the services, which must outlive it.
    bootstrap_ = RunBootstrap();
    return bootstrapDone_.Task();
}

// Turns everything that can happen during the start into one completion of bootstrapDone_. An
// exception is caught and forwarded to that source, because the task of this routine is merely
// held in bootstrap_ and a caller of Bootstrap does not await it.
task::Task<> ProjectContext::RunBootstrap() {
    std::exception_ptr failure;
    // The starting value is not a verdict: Initialize overwrites it, and when something throws
    // first, the failure branch below returns before the outcome is read.
    StartupOutcome outcome = StartupOutcome::Completed;
    try {
        SetInstance(this);
        InitializeLocale();
        try {
            // The bindings come before Initialize because the steps reach their services through
            // the modules. This inner try exists for the log line, which tells a failed
            // construction apart from a failed step; the rethrow then takes the same way out as
            // any other failure.
            InitializeBindings();
        } catch (...) {
            StartupLog().Error("Building the global services failed: {}",
                               platform::log::DescribeException(std::current_exception()));
            throw;
        }
        outcome = co_await Initialize();
    } catch (...) {
        failure = std::current_exception();
    }
    // On a failure isInitialized_ is left as it was, and the waiting caller receives the original
    // exception.
    if (failure) {
        bootstrapDone_.TrySetException(failure);
        co_return;
    }
    // An early end is a result, not an error. When CheckToRestore stops the sequence, for
    // instance, an outcome other than Completed leaves isInitialized_ false, and the caller still
    // gets that outcome as a normal value. Callers must therefore look at the value and not just
    // at the absence of an exception.
    isInitialized_ = outcome == StartupOutcome::Completed;
    if (isInitialized_) {
        StartupLog().Log("The global services are ready");
    } else {
        StartupLog().Warning("The start-up ended early; the game does not start in this run");
    }
    // Set last, so that code resumed by this result already finds isInitialized_ up to date.
    bootstrapDone_.TrySetResult(outcome);
}

// Texts are not a reason to refuse the start: a missing table and a failing Init are both logged
// and swallowed, and RunBootstrap goes on to the bindings. Do not let an exception out of here
// unless the whole start should fail with it.
void ProjectContext::InitializeLocale() {
    if (template_.LocaleData == nullptr) {
        StartupLog().Error(
            "No string table to start with; texts show their keys until the content's table loads");
        return;
    }
    // Two handlers, because a thrown object need not derive from std::exception; the second one
    // catches the rest, which would otherwise end the start in RunBootstrap.
    try {
        common::Locale::Init(*template_.LocaleData);
    } catch (const std::exception& exception) {
        StartupLog().Exception(exception, "InitializeLocale");
    } catch (...) {
        StartupLog().Error("Setting up the string tables failed: {}",
                           platform::log::DescribeException(std::current_exception()));
    }
}

// Not a coroutine: it builds the steps at once and hands back the task of the run. An exception
// from the building therefore leaves this call directly, and RunBootstrap catches it in the same
// try as one from the run.
task::Task<StartupOutcome> ProjectContext::Initialize() {
    // The sequence object doubles as the "already started" mark. It is not reset after the run, so
    // the steps cannot be listed or run a second time.
    if (startupSequence_ != nullptr) {
        return task::Task<StartupOutcome>::FromException(
            std::make_exception_ptr(std::logic_error("the global start-up runs once")));
    }
    BuildStartupSequence();
    return startupSequence_->Run();
}

// Launched by a Start step, so the chain can go on while the sequences load. The later
// "TutorialLoader.Initialize done" step waits for tutorialLoaderInitialized_, which makes that
// step the point from which the tutorials may be relied on. Each way out has to complete the
// source, or that step would wait forever.
task::Task<> ProjectContext::InitializeTutorialLoader() {
    try {
        co_await Content().TutorialLoader().Initialize(nullptr);
    } catch (...) {
        // The failure goes two ways: into the source, where the "done" step meets it, and by the
        // rethrow into the task that the Start step was given.
        tutorialLoaderInitialized_.TrySetException(std::current_exception());
        throw;
    }
    tutorialLoaderInitialized_.TrySetResult();
}

task::Task<> ProjectContext::InitializeEventsService() {
    try {
        // The arguments carry the plain address of the reload service and do not own it; the
        // service belongs to the reload module and must stay alive for as long as the events
        // service uses that address.
        co_await Events().EventsService().Initialize(
            std::make_shared<const events::EventsServiceInitialArguments>(&Reload().ReloadService()));
    } catch (...) {
        eventsServiceInitialized_.TrySetException(std::current_exception());
        throw;
    }
    eventsServiceInitialized_.TrySetResult();
}

// Has to stay a coroutine: the manager lives in its frame until the check is over. Returning the
// task of CheckAndValidateLevels directly would destroy the manager while its check could still be
// running.
task::Task<> ProjectContext::ValidateLevels() {
    // Made for this one check and not kept.
    LevelValidationManager manager(Content().AddressablesService(), Platform().UserDataSaver(),
                                   Records().GlobalUserDataContainer());
    co_await manager.CheckAndValidateLevels();
}

task::Task<> ProjectContext::LoadRemoteServices() {
    // The outcome value of the inner run is not looked at; an exception does pass on to the main
    // sequence. Code that wants to end the whole start from a remote step must stop
    // startupSequence_, not this sequence.
    co_await remoteServicesSequence_->Run();
}

// Runs as a step before GlobalUserDataContainer.Initialize, so a restored progress is noticed
// before the records are loaded. Without a restore it does nothing and the chain goes on.
task::Task<> ProjectContext::CheckToRestore() {
    const bool restored = co_await Migrations().ProgressRestoreService().CheckToRestore();
    if (!restored) {
        co_return;
    }
    StartupLog().Log("A prepared progress was restored; the game quits so that the next start loads it");
    // The steps after this one would load the restored files and write them back, and whatever is
    // still buffered belongs to the progress that was replaced.
    Platform().UserDataSaver().LockSaveFunctional();
    Platform().UserDataSaver().CleanBuffer();
    // Stops the sequence whose step is running right now. The stop comes before the quit because
    // asking the game to quit need not end the process at once, and the next steps must not run in
    // the meantime. RunBootstrap then sees an outcome other than Completed.
    startupSequence_->Stop();
    common::PlatformExtension::QuitGame();
}

// Lists the steps and runs none of them. Call takes a plain function, while Progress, Await and
// Start take one that returns a task; a task made inside a Call has to be finished there, as the
// analytics config step does with GetResult. The lambdas capture this, so the sequences must not
// outlive the root.
void ProjectContext::BuildStartupSequence() {
    // The inner sequence is built first, since LoadRemoteServices dereferences it without a check.
    // It shares progress_ with the main one, so its steps report to the same loading progress.
    remoteServicesSequence_ = std::make_unique<StartupSequence>("Startup", &progress_);
    // Configs come first and content second, because a config value decides how the content loads.
    // IsRemoteContentUpdateDisabled is asked after the Firebase container is initialized and
    // stored in disableLoadingRemotes_; the next step reads the member when it runs. If the answer
    // is true, AddressablesManagementService.Initialize receives true. Moving the question below
    // that step would pass on an outdated flag.
    remoteServicesSequence_
        ->Call("ServerRemoteConfigsUpdateHandler.Initialize",
               [this] { RemoteConfig().ServerRemoteConfigsUpdateHandler().Initialize(); })
        .Call("ServerRemoteConfigsService.Initialize",
              [this] { RemoteConfig().ServerRemoteConfigsService().Initialize(); })
        .Progress("CacheDataContainer.Initialize",
                  [this] { return RemoteConfig().CacheDataContainer().Initialize(); })
        .Progress("FirebaseRemoteConfigsService.Initialize",
                  [this] {
                      return RemoteConfig().FirebaseRemoteConfigsService().Initialize(
                          std::make_shared<const config::FirebaseInitialArgument>(true));
                  })
        .Progress("FirebaseRemoteConfigContainer.Initialize",
                  [this] { return RemoteConfig().FirebaseRemoteConfigContainer().Initialize(nullptr); })
        .Call("AddressablesRemoteConfig.IsUpdateDisabled",
              [this] { disableLoadingRemotes_ = RemoteConfig().IsRemoteContentUpdateDisabled(); })
        .Progress(
            "AddressablesManagementService.Initialize",
            [this] { return Content().AddressablesManagementService().Initialize(disableLoadingRemotes_); })
        .Progress("AddressablesService.Initialize",
                  [this] { return Content().AddressablesService().Initialize(); })
        .Progress("AddressablesConfigsService.Initialize",
                  [this] { return Content().AddressablesConfigsService().Initialize(); })
        .Progress("AddressablesLocalizationService.Initialize",
                  [this] { return Content().AddressablesLocalizationService().Initialize(); });

    startupSequence_ = std::make_unique<StartupSequence>("Startup", &progress_);
    // The order carries the dependencies. Saved files are recovered before the clock starts, and
    // the remote sequence ends before the watchdog settings are read from it. The global record
    // and config are loaded before the migrations and the late SDK start that use them, and the
    // sign-in comes before the offline sessions are synchronized. Before moving a step, check what
    // its lambda reads and which step above fills it.
    startupSequence_
        ->Call("LoadingWindowController.Initialize",
               [this] {
                   // mainLoadingWindow_ may be null here, namely after a Bootstrap call without an
                   // argument.
                   Interface().LoadingWindowController().Initialize(Interface().UIProvider(),
                                                                    mainLoadingWindow_);
                   // Connected in the first step so that the progress of the later ones reaches
                   // the window, the nested remote steps included. A published 0.5 is passed on as
                   // 0.5, without scaling. The subscription is tied to Owner() because its lambda
                   // uses this.
                   progress_.LoadingProgress()
                       .Subscribe([this](float value) {
                           Interface().LoadingWindowController().SetLoadingProgress(value);
                       })
                       .AddTo(Owner());
               })
        .Call("UserDataSaver.Initialize", [this] { Platform().UserDataSaver().Initialize(); })
        // Before anything reads a record (the clock reads the last visit): an interrupted restore
        // is rolled back and the journal of the progress in place replayed.
        .Call("ProgressRestoreService.RecoverSavedFiles",
              [this] { Migrations().ProgressRestoreService().RecoverSavedFiles(); })
        .Call("ApplicationEventsService.Initialize",
              [this] { Platform().ApplicationEventsService().Initialize(); })
        .Call("SecondTickerService.Initialize", [this] { Platform().SecondTickerService().Initialize(); })
        .Call("AnrService.Initialize", [this] { GlobalAnalytics().AnrService().Initialize(); })
        .Call("LogHandler.Initialize", [this] { Platform().LogHandler().Initialize(); })
        .Call("BuildConfigService.Initialize", [this] { Platform().BuildConfigService().Initialize(); })
        .Call("BasicInfoLogger.Initialize", [this] { Platform().BasicInfoLogger().Initialize(); })
        .Call("HistoricalProcessExitReasonsService.Initialize",
              [this] { Platform().HistoricalProcessExitReasonsService().Initialize(); })
        .Call("ResendService.Initialize", [this] { Accounts().ResendService().Initialize(); })
        .Call("MailEvents_ProjectContext.Initialize", [this] { Mail().MailEvents().Initialize(); })
        .Call("FPSEvents.Initialize", [this] { GlobalAnalytics().InitializeFPSEvents(); })
        .Call("AuthorizationEvents.Initialize", [this] { GlobalAnalytics().InitializeAuthorizationEvents(); })
        .Call("ServerTime.SetDependencies",
              [this] { GameServer().ServerTime().SetDependencies(Accounts().ServerContext()); })
        .Progress("ServerTime.Initialize", [this] { return GameServer().ServerTime().Initialize(); })
        .Call("AnalyticsConfigLoader.Initialize",
              [this] { GlobalAnalytics().AnalyticsConfigLoader().Initialize(nullptr).GetResult(); })
        .Await("TobrinsAnalyticsFillCommonFields.Initialize",
               [this] { return GlobalAnalytics().TobrinsAnalyticsFillCommonFields().Initialize(); })
        .Await("AnalyticsMigration.Initialize",
               [this] { return GlobalAnalytics().AnalyticsMigration().Initialize(nullptr); })
        .Call("InitializeSdk",
              [this] {
                  Platform().SdkBridges().InitializeEarly(
                      Records().GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid());
              })
        .Call("AnalyticsAdaptersFactory.Initialize",
              [this] { GlobalAnalytics().InitializeAdaptersFactory(); })
        .Progress("TobrinsInitializeAnalyticsController.Initialize",
                  [this] {
                      // Config() is read inside the lambda, hence after the AnalyticsConfigLoader
                      // step has taken its result. Reading it while the chain is being built would
                      // come before the config is loaded.
                      return GlobalAnalytics().TobrinsInitializeAnalyticsController().Initialize(
                          std::make_shared<analytics::InitialAnalyticsArguments>(
                              GlobalAnalytics().AnalyticsConfigLoader().Config()));
                  })
        .Call("AddressablesAnalytics.Initialize",
              [this] { GlobalAnalytics().AddressablesAnalytics().Initialize(); })
        .Progress("LoadRemoteServices", [this] { return LoadRemoteServices(); })
        .Call("PlayerProgressIssueDebuggingService.Initialize",
              [this] {
                  // The reload state is passed as a function, not as a bool, so the service can
                  // ask for the current state whenever it needs it; a value taken here would stay
                  // what it was during the start.
                  Platform().PlayerProgressIssueDebuggingService().Initialize(
                      GlobalAnalytics().TobrinsInitializeAnalyticsController(),
                      Platform().UserDataSaver().LevelSaveTrigger(),
                      [this] { return Reload().ReloadService().IsReloading(); });
              })
        // "anr_manager_config" may switch the watchdog off, now and at every later activation (a
        // first start's values arrive only after the content's application config).
        .Call("AnrManager.Initialize",
              [this] {
                  // The direct call covers the values the remote sequence has already brought in,
                  // the subscription below covers later ones. ApplyAnrRemoteConfig must therefore
                  // bear being called repeatedly.
                  ApplyAnrRemoteConfig();
                  // The notification carries no data, so the handler has to read the config again.
                  // Owner() ends the subscription, which keeps the captured this from being used
                  // after the root is gone.
                  RemoteConfig()
                      .FirebaseRemoteConfigContainer()
                      .OnConfigsUpdated()
                      .Subscribe([this](platform::reactive::Unit) { ApplyAnrRemoteConfig(); })
                      .AddTo(Owner());
              })
        .Call("HelpDeskService.Initialize", [this] { Platform().HelpDeskService().Initialize(); })
        // Before any record is read: a removal that is due wipes the saved data first.
        .Await("RemoveProgressService.Initialize",
               [this] { return Accounts().RemoveProgressService().Initialize(); })
        .Await("TobrinTextSettings.LoadAddressableResources",
               [this] { return Interface().TobrinTextSettings().LoadAddressableResources(); })
        .Progress("GlobalAppConfigsContainer.Initialize",
                  [this] { return GlobalAnalytics().InitializeAppConfigsAndOwnAnalytics(); })
        .Await("AppConfigProvider.UpdateAppConfig", [this] { return RemoteConfig().AdoptContentAppConfig(); })
        .Call("AddressablesAnalytics.SendRemoteUpdateVersionEvent",
              [this] { GlobalAnalytics().AddressablesAnalytics().SendRemoteUpdateVersionEvent(); })
        .Progress("ProgressRestoreService.Initialize",
                  [this] { return Migrations().ProgressRestoreService().Initialize(); })
        .Await("ProgressRestoreService.CheckToRestore", [this] { return CheckToRestore(); })
        .Progress("GlobalUserDataContainer.Initialize",
                  [this] { return Records().GlobalUserDataContainer().Initialize(); })
        .Await("MigrateRareItems.Initialize",
               [this] { return Migrations().MigrateRareItems().Initialize(nullptr); })
        .Progress("BalanceVersionService.Initialize",
                  [this] { return Reload().BalanceVersionService().Initialize(nullptr); })
        .Progress("GlobalConfigContainer.Reload",
                  [this] { return Records().GlobalConfigContainer().Reload(); })
        .Call("GlobalUserDataSyncHelper.Sync", [this] { Reload().GlobalUserDataSyncHelper().Sync(); })
        .Start("ApplicationLoader.Initialize",
               [this] { return Platform().ApplicationLoader().Initialize(nullptr); })
        .Await("HiddenMagicPointsMigrationService.Initialize",
               [this] {
                   // Both containers are ready by now: the record was initialized and the config
                   // reloaded in steps above. This step has to stay below those two.
                   return Migrations().HiddenMagicPointsMigrationService().Initialize(
                       std::make_shared<const MagicPointsMigrationInitialArguments>(
                           Records().GlobalConfigContainer(), Records().GlobalUserDataContainer()));
               })
        .Progress("TobrinsAnalyticsController.Initialize",
                  [this] { return GlobalAnalytics().InitializeTobrinsAnalytics(); })
        .Call("AddressablesAnalytics.SetAnalyticsController",
              [this] {
                  // AddressablesAnalytics was initialized before the remote load, long before the
                  // analytics controller. The controller is handed over here because the step just
                  // above is the one that initializes it.
                  GlobalAnalytics().AddressablesAnalytics().SetAnalyticsController(
                      GlobalAnalytics().TobrinsAnalyticsController().Controller());
              })
        .Progress("DiskSpaceController.Initialize",
                  [this] { return Interface().DiskSpaceController().Initialize(nullptr); })
        .Progress("TechWorkController.Initialize",
                  [this] { return StartupChecks().TechWorkController().Initialize(nullptr); })
        .Progress("InAppUpdateService.Initialize",
                  [this] { return StartupChecks().InAppUpdateService().Initialize(nullptr); })
        .Progress("ForceUpdateController.Initialize",
                  [this] { return StartupChecks().ForceUpdateController().Initialize(nullptr); })
        .Start(
            "IAPLoader.Initialize",
            [this] {
                // The loader receives the address of the analytics controller, which must outlive
                // its use. Unlike the tutorial and events loaders, this one has no "done" step
                // further down, so a later step must not assume that the purchases have finished
                // loading.
                return Purchases().IAPLoader().Initialize(std::make_shared<shop::IAPLoaderInitialArguments>(
                    &GlobalAnalytics().TobrinsAnalyticsController()));
            })
        .Progress("AbTestService.Initialize", [this] { return Reload().AbTestService().Initialize(nullptr); })
        .Call("EventInfoProvider.Initialize", [this] { Events().EventInfoProvider().Initialize(); })
        .Await("LevelValidationManager.CheckAndValidateLevels", [this] { return ValidateLevels(); })
        .Call("LateSdkInitializer",
              [this] {
                  // The two availability flags come from the saved record, which is why these SDKs
                  // start after GlobalUserDataContainer.Initialize and not together with the early
                  // ones.
                  const auto& mechanics = Records().GlobalUserDataContainer().MechanicsData().ReadOnly();
                  // The uid is read afresh instead of being kept from the early step, since the
                  // container's Initialize has run in between.
                  Platform().SdkBridges().InitializeLate(
                      Records().GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid(),
                      mechanics.IsTapJoyAvailable(), mechanics.IsBitLabsAvailable());
              })
        .Call("VibrationController.Initialize", [this] { Interface().VibrationController().Initialize(); })
        .Progress("AudioSystem.Initialize", [this] { return Interface().AudioSystem().Initialize(); })
        .Progress("SpecificConfigContainer.Reload",
                  [this] { return Records().SpecificConfigContainer().Reload(common::EventType::Main); })
        .Progress("ApproveService.Initialize", [this] { return Reload().ApproveService().Initialize(); })
        .Progress("UserDataContainer.Initialize",
                  [this] { return Records().UserDataContainer().Initialize(); })
        .Progress("HardResourceValueLoader.Initialize",
                  [this] { return Migrations().HardResourceValueLoader().Initialize(nullptr); })
        .Progress("LogHandlerLoader.Initialize",
                  [this] { return Platform().LogHandlerLoader().Initialize(nullptr); })
        .Progress("InstallTimeService.Initialize",
                  [this] { return Platform().InstallTimeService().Initialize(); })
        .Progress("GDPRPopupController.Initialize",
                  [this] { return Interface().GDPRPopupController().Initialize(nullptr); })
        .Call("ReadSessionHistory",
              [this] {
                  // Taken ahead of the sign-in steps and handed to the offline session step after
                  // them, which thus gets what was read here and does not ask the statistics
                  // again.
                  sessionHistory_ =
                      Records().GlobalUserDataContainer().Statistics().ReadOnly().SessionHistory;
              })
        .Call("TransactionSender.Initialize",
              [this] {
                  // The sender gets the authorization service one step before that service is
                  // initialized, so its Initialize may keep the reference but cannot count on a
                  // finished sign-in.
                  GameServer().TransactionSender().Initialize(Accounts().ServerContext(),
                                                              Accounts().AuthorizationService());
              })
        .Progress("AuthorizationService.Initialize",
                  [this] { return Accounts().AuthorizationService().Initialize(); })
        .Progress("ProgressAndAuthManager.Initialize",
                  [this] { return Accounts().ProgressAndAuthManager().Initialize(); })
        .Call("TobrinsAnalyticsController.CheckAndSyncOstrelOfflineSessions",
              [this] {
                  // Sessions stored offline get their server numbers now when signed in, else
                  // from the background sign-in that succeeds later.
                  GlobalAnalytics().TobrinsAnalyticsController().CheckAndSyncOstrelOfflineSessions(
                      Accounts().ProgressAndAuthManager().AuthorizationState(),
                      Accounts().ServerContext().SessionIndexes,
                      Accounts().AuthorizationService().AuthorizationStream().Select(
                          [](const server::AuthorizationService::LoginResult& result) {
                              // Translates each sign-in result into the analytics controller's own
                              // type, so that the controller does not depend on the server's
                              // response structure.
                              analytics::TobrinsAnalyticsController::LoginResult login;
                              // Both conditions are needed because the response is optional and is
                              // dereferenced below. A result with Success true but no response
                              // becomes Success false, and its index fields keep their defaults.
                              login.Success = result.Success && result.Response.has_value();
                              if (login.Success) {
                                  login.LastIndexNumber = result.Response->Game.Session.LastIndexNumber;
                                  login.SessionIndexes = result.Response->SessionIndexes;
                              }
                              // Failed sign-ins are passed on as well, with Success false, so the
                              // receiver has to check the flag before it uses the indexes.
                              return login;
                          }),
                      sessionHistory_);
              })
        // After the sign-in: a code of the opening link is bound at once or kept for the resend.
        .Start("DeepLinkService.Initialize", [this] { return Accounts().DeepLinkService().Initialize(); })
        .Progress("LevelDataContainer.Initialize",
                  [this] { return Reload().LevelDataContainer().Initialize(nullptr); })
        .Progress("CurrentDayService.Initialize",
                  [this] { return Migrations().CurrentDayService().Initialize(); })
        // Every sequence that can be read; one that cannot is logged and left out.
        .Start("TutorialLoader.Initialize", [this] { return InitializeTutorialLoader(); })
        // Late: the event record is repaired against the configs and records loaded above.
        .Start("EventsService.Initialize", [this] { return InitializeEventsService(); })
        .Progress("DailyVisitService.Initialize",
                  [this] { return Migrations().DailyVisitService().Initialize(); })
        .Progress("EventConfigContainer.Reload",
                  [this] { return Records().EventConfigContainer().Reload(common::EventType::Main); })
        // The ad mediation starts (offline it waits for the connection) and the units follow it.
        .Progress("MaxSdkInitializer.Initialize", [this] { return Ads().MaxSdkInitializer().Initialize(); })
        .Progress("BaseRewardedAdsService.Initialize",
                  [this] { return Ads().BaseRewardedAdsService().Initialize(); })
        .Progress("MaxSdkBannerService.Initialize",
                  [this] { return Ads().MaxSdkBannerService().Initialize(); })
        .Progress("MaxSdkInterstitialAdsService.Initialize",
                  [this] { return Ads().MaxSdkInterstitialAdsService().Initialize(); })
        .Call("AbTestsEvents.Initialize", [this] { GlobalAnalytics().InitializeAbTestsEvents(); })
        .Call("GetServerTimeEvents.Initialize", [this] { GlobalAnalytics().InitializeGetServerTimeEvents(); })
        .Progress("TutorialLoader.Initialize done", [this] { return tutorialLoaderInitialized_.Task(); })
        .Progress("EventsService.Initialize done", [this] { return eventsServiceInitialized_.Task(); })
        .Call("MailService.Initialize", [this] { Mail().InitializeMail(); })
        .Call("KeysMigrate.Migrate", [this] { Migrations().KeysMigrate().Migrate(); })
        .Call("PiggyBankService.Initialize", [this] { PiggyBank().InitializePiggyBank(); })
        .Progress("RealRatingService.Initialize", [this] { return Rating().InitializeRealRating(); })
        .Call("LevelEventsAppsFlyer.Initialize",
              [this] { GlobalAnalytics().InitializeLevelEventsAppsFlyer(); });
}

}  // namespace tobrins::startup
