#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "startup/CodeVersionConfig.h"
#include "startup/roots/IContext.h"
#include "startup/roots/StartupProgress.h"
#include "startup/roots/StartupSequence.h"
#include "userdata/SessionHistoryRecord.h"

namespace tobrins::common {
struct LocaleData;
}  // namespace tobrins::common
namespace tobrins::config {
class IRemoteConfigClient;
}  // namespace tobrins::config
namespace tobrins::state {
class GlobalAddressablesPack;
}  // namespace tobrins::state
namespace tobrins::ui::window::loading {
class MainLoadingWindowProvider;
}  // namespace tobrins::ui::window::loading

namespace tobrins::startup {

class AccountsModule;
class ContentModule;
class EventsModule;
class GameServerModule;
class GlobalAnalyticsModule;
class InterfaceModule;
class MigrationsModule;
class PiggyBankModule;
class PlatformModule;
class PurchasesModule;
class AdsModule;
class RatingModule;
class MailModule;
class RecordsModule;
class ReloadModule;
class RemoteConfigModule;
class StartupChecksModule;

}  // namespace tobrins::startup

namespace tobrins::startup {

// The global composition root: one object, kept across scene loads, that builds by hand every
// service living for the whole run, in one fixed order, owns them until the process ends and runs
// their ordered start-up. Each service gets what it needs as constructor arguments, taken from the
// services built before it. The game scene's root reaches them through Instance().
//
// The services are grouped by feature into modules (project/), each owning the services it builds
// and offering a getter for each, named after its type: root.Records().GlobalUserDataContainer().
class ProjectContext final : public platform::engine::Behaviour, public IContext {
public:
    // What the root's template sets: the documents it is built with and where the content is.
    struct Template {
        // The string table the application carries; the content's newer table replaces it later.
        std::shared_ptr<common::LocaleData> LocaleData;
        std::shared_ptr<state::GlobalAddressablesPack> GlobalAddressables;
        startup::CodeVersionConfig CodeVersionConfig;
        // The content pack: the build manifest and the built-in resources ("build") are in it.
        std::filesystem::path ContentDirectory;
        // Where the prepared progress archives ship.
        std::filesystem::path PackagedFilesDirectory;
        // The game server's base address from the application config; empty: the game runs offline.
        std::string GameServerUri;
        // How far a server's time may lie from the device clock before it is refused; none: the
        // clock synchronisation's own bound.
        std::optional<std::int64_t> MaxServerClockSkewSeconds;
        // The longest answer body taken from the game server; none: the HTTP client's own limit.
        std::optional<std::size_t> MaxServerAnswerBytes;
        // Someone can answer the start-up's popups (a window is open); a run without cannot be held
        // for an answer.
        bool PlayerCanAnswer = false;
        // The testers' overlay of the frame rate and the build.
        bool ShowFpsOverlay = false;
        // Nobody plays the run (a headless one): it enters the live event once in the run, as soon as
        // the event can be played, so that such a run covers the event too.
        bool EntersAvailableEvent = false;
        // The makers' pages of the consent popup.
        std::string TermsOfUseUrl = "https://tobrins.example.com/terms-of-use";
        std::string PrivacyPolicyUrl = "https://tobrins.example.com/privacy-policy";
        // The store's page where the player manages the subscriptions.
        std::string SubscriptionsUrl = "https://tobrins.example.com/subscriptions";
        // The remote-configuration client; none: the desktop client over the application config's
        // address.
        std::shared_ptr<config::IRemoteConfigClient> RemoteConfigClient;

        // The template of the content pack at the directory, read now through the current asset
        // loader. A document that cannot be read is logged and stays empty.
        static Template FromContent(const std::filesystem::path& contentDirectory);
        // The game server the pack's application config names; empty when it names none or cannot
        // be read.
        static std::string ReadGameServerUri(const state::GlobalAddressablesPack* pack);
    };

    explicit ProjectContext(Template rootTemplate);
    ~ProjectContext() override;
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    // The root of the run; nullptr before Bootstrap and after the root is gone.
    static ProjectContext* Instance();
    static void SetInstance(ProjectContext* root);

    // The whole start-up: makes this the root of the run, sets up the string tables, builds the
    // services and runs Initialize. Completed: the root is initialised and ticks. Stopped: the
    // start-up ended early because the game quits (a restored progress); nothing of the game may
    // run on. A construction or a step that fails fails the task; the failure is logged with its
    // step and the root never ticks.
    platform::task::Task<StartupOutcome> Bootstrap();
    // The same with the boot scene's loading window, which shows the progress from then on and
    // moves under the interface's loading root.
    platform::task::Task<StartupOutcome> Bootstrap(
        ui::window::loading::MainLoadingWindowProvider* mainLoadingWindow);

    // Builds every service in its place of the order. Once per root; Bootstrap calls it.
    void InitializeBindings();
    // The ordered start-up of the services; each progress step moves the loading bar by 1/43.
    platform::task::Task<StartupOutcome> Initialize();

    // What the root was made with; its modules read it while they build their services.
    const Template& RootTemplate() const { return template_; }
    bool IsInitialized() const { return isInitialized_; }
    // The start-up waits for an answer of the game server or the remote configuration now (the
    // clock's synchronisation, the sign-in, the configuration's fetch).
    bool StartupAwaitsServer() const;
    bool EntersAvailableEvent() const { return template_.EntersAvailableEvent; }
    const std::string& TermsOfUseUrl() const { return template_.TermsOfUseUrl; }
    const std::string& PrivacyPolicyUrl() const { return template_.PrivacyPolicyUrl; }
    const std::string& SubscriptionsUrl() const { return template_.SubscriptionsUrl; }
    const StartupProgress& Progress() const { return progress_; }
    // The sequence Initialize runs, and the part of it that brings up the content services;
    // nullptr before.
    const StartupSequence* StartupSteps() const { return startupSequence_.get(); }
    const StartupSequence* RemoteServicesSteps() const { return remoteServicesSequence_.get(); }

    const std::shared_ptr<state::GlobalAddressablesPack>& GlobalAddressablesPack() const {
        return template_.GlobalAddressables;
    }
    const startup::CodeVersionConfig& CodeVersionConfig() const { return template_.CodeVersionConfig; }

    // The global services by feature, in the order they are built. Each module owns the services it
    // builds.
    InterfaceModule& Interface() const { return *interfaceModule_; }
    PlatformModule& Platform() const { return *platformModule_; }
    GameServerModule& GameServer() const { return *gameServerModule_; }
    ContentModule& Content() const { return *contentModule_; }
    RemoteConfigModule& RemoteConfig() const { return *remoteConfigModule_; }
    RecordsModule& Records() const { return *recordsModule_; }
    EventsModule& Events() const { return *eventsModule_; }
    AccountsModule& Accounts() const { return *accountsModule_; }
    RatingModule& Rating() const { return *ratingModule_; }
    MailModule& Mail() const { return *mailModule_; }
    MigrationsModule& Migrations() const { return *migrationsModule_; }
    GlobalAnalyticsModule& GlobalAnalytics() const { return *globalAnalyticsModule_; }
    ReloadModule& Reload() const { return *reloadModule_; }
    StartupChecksModule& StartupChecks() const { return *startupChecksModule_; }
    PurchasesModule& Purchases() const { return *purchasesModule_; }
    AdsModule& Ads() const { return *adsModule_; }
    PiggyBankModule& PiggyBank() const { return *piggyBankModule_; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void InitializeLocale();
    platform::task::Task<> RunBootstrap();
    // Ends every game-server request in flight and refuses the later ones, while every service
    // that awaits them still exists: a save, sign-in or claim cut short by the quit runs its
    // failure path on live services, and none is resumed later by a client that goes after the
    // session state it writes to. On quitting and when the root goes; once is enough.
    void EndServerTraffic();
    // The start-up goes first, then the services one by one in one fixed order across the modules,
    // each before the services it was built on; the modules go only after that.
    void ReleaseServices();
    void BuildStartupSequence();
    // Gives the watchdog the remote "anr_manager_config" as the container last read it.
    void ApplyAnrRemoteConfig();
    platform::task::Task<> LoadRemoteServices();
    platform::task::Task<> ValidateLevels();
    // Started in the start-up and awaited a few steps later.
    platform::task::Task<> InitializeEventsService();
    platform::task::Task<> InitializeTutorialLoader();
    platform::task::Task<> CheckToRestore();

    Template template_;
    bool isInitialized_ = false;
    bool bindingsBuilt_ = false;
    // Whether the remote configuration blocks the remote content of this start.
    bool disableLoadingRemotes_ = false;
    StartupProgress progress_;

    // The modules, in the order they are built; ReleaseServices empties them in one fixed order.
    std::unique_ptr<InterfaceModule> interfaceModule_;
    std::unique_ptr<PlatformModule> platformModule_;
    std::unique_ptr<GameServerModule> gameServerModule_;
    std::unique_ptr<ContentModule> contentModule_;
    std::unique_ptr<RemoteConfigModule> remoteConfigModule_;
    std::unique_ptr<RecordsModule> recordsModule_;
    std::unique_ptr<EventsModule> eventsModule_;
    std::unique_ptr<AccountsModule> accountsModule_;
    std::unique_ptr<RatingModule> ratingModule_;
    std::unique_ptr<MailModule> mailModule_;
    std::unique_ptr<MigrationsModule> migrationsModule_;
    std::unique_ptr<GlobalAnalyticsModule> globalAnalyticsModule_;
    std::unique_ptr<ReloadModule> reloadModule_;
    std::unique_ptr<StartupChecksModule> startupChecksModule_;
    std::unique_ptr<PurchasesModule> purchasesModule_;
    std::unique_ptr<AdsModule> adsModule_;
    std::unique_ptr<PiggyBankModule> piggyBankModule_;
    ui::window::loading::MainLoadingWindowProvider* mainLoadingWindow_ = nullptr;
    std::uint64_t quitToken_ = 0;
    // The statistics' sessions as they stood before the sign-in.
    std::vector<userdata::SessionHistoryRecord> sessionHistory_;

    // The start-up refers to the services, so it goes before them.
    std::unique_ptr<StartupSequence> startupSequence_;
    std::unique_ptr<StartupSequence> remoteServicesSequence_;
    platform::task::TaskCompletionSource<StartupOutcome> bootstrapDone_;
    platform::task::TaskCompletionSource<> eventsServiceInitialized_;
    platform::task::TaskCompletionSource<> tutorialLoaderInitialized_;
    platform::task::Task<> bootstrap_;
};

}  // namespace tobrins::startup
