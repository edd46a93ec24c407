/*
 * Wires the run's analytics in stages. BindAnalytics sets the privacy gate, creates the SDK
 * objects, the adapters factory, the common event fields and the controllers, mostly passing
 * callbacks so that values are read when an event needs them. InitializeAdaptersFactory and
 * InitializeTobrinsAnalytics then start them from the loaded analytics config. The own client
 * comes later, once the app configs have given the collector's address, so the parts bound earlier
 * reach it through a getter that returns null until then. StopOwnAnalytics unhooks that client and
 * tells it that the application quits.
 */
#include "startup/roots/project/GlobalAnalyticsModule.h"

#include <memory>
#include <string>

#include "analytics/AbTestsEvents.h"
#include "analytics/AddressablesAnalytics.h"
#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/AnalyticsConfigLoader.h"
#include "analytics/AnalyticsMigration.h"
#include "analytics/AnalyticsPrivacy.h"
#include "analytics/AnrManager.h"
#include "analytics/AnrService.h"
#include "analytics/DesktopAppMetricaSdk.h"
#include "analytics/DesktopFirebaseAnalyticsSdk.h"
#include "analytics/IServerAnalyticsData.h"
#include "analytics/InitialAnalyticsArguments.h"
#include "analytics/OstrelAnalytics.h"
#include "analytics/TobrinsAnalyticsArguments.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/TobrinsAnalyticsFillCommonFields.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "analytics/events/AuthorizationEvents.h"
#include "analytics/events/CampaignExtensionEvents.h"
#include "analytics/events/FPSEvents.h"
#include "analytics/events/GetServerTimeEvents.h"
#include "analytics/events/LevelEventsAppsFlyer.h"
#include "common/AddressablesManagementService.h"
#include "common/DirectoryConstants.h"
#include "common/ErrorReporter.h"
#include "config/AppConfig.h"
#include "events/EventsService.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/Preferences.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/Logger.h"
#include "server/AuthorizationService.h"
#include "server/ServerContext.h"
#include "server/ServerTimeSynchronizer.h"
#include "startup/ApplicationEventsService.h"
#include "startup/LogHandler.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/GdprData.h"
#include "userdata/IGdprDataProvider.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

namespace {

// The game server's player id as the analytics back ends read it.
class ProjectContextServerAnalyticsData final : public analytics::IServerAnalyticsData {
public:
    // Keeps a reference, so the server context has to outlive this object.
    explicit ProjectContextServerAnalyticsData(const server::ServerContext& context) : context_(context) {}
    std::int32_t ServerUid() const override { return context_.ServerUid(); }
    platform::reactive::Observable<std::int32_t> ServerIdValueChanged() const override {
        return context_.ServerIdValueChanged();
    }

private:
    const server::ServerContext& context_;
};

// A field of an event must not fail the event: a record not loaded yet gives the default.
template <typename T, typename Read>
std::function<T()> AnalyticsFieldOr(Read read, T fallback) {
    // The read is tried anew at each call, so the fallback lasts only as long as the failure. A
    // level field gives 0 while the records are not loaded and, say, 12 once they are. T is named
    // by the caller, which is what lets a plain {} serve as the fallback.
    return [read = std::move(read), fallback]() -> T {
        try {
            return read();
        } catch (...) {
            return fallback;
        }
    };
}

}  // namespace

GlobalAnalyticsModule::GlobalAnalyticsModule(ProjectContext& ctx) : ctx_(ctx) {}

GlobalAnalyticsModule::~GlobalAnalyticsModule() = default;

// The accounts, content, records, platform and game server modules have to be bound before this
// call, even though many of their values are read later.
void GlobalAnalyticsModule::BindAnalytics() {
    // Nothing reaches a back end before the player's consent, nor after they stopped the
    // tracking or asked to be forgotten; a consent record not loaded yet counts as no consent.
    analytics::AnalyticsPrivacy::SetSources(
        {[this] { return ctx_.Records().IGdprDataProvider().GdprData().ReadOnly().IsGdprAccepted(); },
         [] {
             // Asks the preferences at every check, so a stop made during the run counts without
             // binding again.
             return analytics::OstrelAnalytics::IsTrackingStopped(platform::device::Preferences::Current());
         }});
    appMetricaSdk_ = std::make_unique<analytics::DesktopAppMetricaSdk>();
    firebaseAnalyticsSdk_ = std::make_unique<analytics::DesktopFirebaseAnalyticsSdk>();
    // Kept as a member because the analytics controller at the end of this method gets a reference
    // to it.
    serverAnalyticsData_ =
        std::make_unique<ProjectContextServerAnalyticsData>(ctx_.Accounts().ServerContext());
    analyticsConfigLoader_ = std::make_unique<analytics::AnalyticsConfigLoader>();

    analytics::AnalyticsAdaptersFactory::Platform adapters;
    adapters.AppMetrica = appMetricaSdk_.get();
    adapters.Firebase = firebaseAnalyticsSdk_.get();
    // A getter and not the pointer: ostrelAnalytics_ is still null here, and a copy taken now
    // would stay null after StartOwnAnalytics creates the client.
    adapters.OstrelClient = [this] { return ostrelAnalytics_.get(); };
    adapters.PersistentDirectory = platform::device::DataDirectory::Directory();
    adapters.ApplicationFocus = &ctx_.Platform().ApplicationEventsService().ApplicationFocus();
    analyticsAdaptersFactory_ = std::make_unique<analytics::AnalyticsAdaptersFactory>(std::move(adapters));

    analytics::TobrinsAnalyticsFillCommonFields::Sources fields;
    // When the mode cannot be read, the event is counted as main mode.
    fields.IsMainMode = AnalyticsFieldOr<bool>([] { return events::EventsService::IsMainMode(); }, true);
    fields.ModeLevel = AnalyticsFieldOr<std::int32_t>(
        [this] { return ctx_.Records().UserDataContainer().Persistent().ReadOnly().Level(); }, 0);
    fields.MagicLevel = AnalyticsFieldOr<std::int32_t>(
        [this] { return ctx_.Records().IMagicLevelResourceProvider().MagicLevelReadOnly().GetLevel(); }, 0);
    fields.MagicCurrent = AnalyticsFieldOr<platform::numeric::BigInteger>(
        [this] { return ctx_.Records().IMagicLevelResourceProvider().MagicLevelReadOnly().Value(); }, {});
    fields.HiddenMagic = AnalyticsFieldOr<platform::numeric::BigInteger>(
        [this] {
            return ctx_.Records().IHiddenMagicPointsResourceProvider().HiddenMagicPointsResource().Value();
        },
        {});
    fields.OriginUserId = AnalyticsFieldOr<std::int32_t>(
        [this] {
            return ctx_.Records().GlobalUserDataContainer().AuthorizationData().ReadOnly().OriginUserId();
        },
        0);
    fields.Uid = AnalyticsFieldOr<std::int32_t>(
        [this] { return ctx_.Records().GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid(); }, 0);
    // Counts as not authorized until the service can be read and reports a successful start.
    fields.AuthorizationOk = AnalyticsFieldOr<bool>(
        [this] { return ctx_.Accounts().AuthorizationService().IsAnyGameStartSucceeded().Value(); }, false);
    fields.CoreBalanceVersion = AnalyticsFieldOr<std::string>(
        [this] {
            return ctx_.Records()
                .GlobalUserDataContainer()
                .BalanceVersionData()
                .ReadOnly()
                .CurrentMainBalanceVersion.CurrentVersion;
        },
        {});
    fields.EventBalanceVersion = AnalyticsFieldOr<std::string>(
        [this] {
            return ctx_.Records()
                .GlobalUserDataContainer()
                .BalanceVersionData()
                .ReadOnly()
                .CurrentEventBalanceVersion.CurrentVersion;
        },
        {});
    fields.HasServerTime =
        AnalyticsFieldOr<bool>([this] { return ctx_.GameServer().ServerTime().HasServerTime(); }, false);
    // Copied directly without a fallback, since the template's version is already known while
    // binding.
    fields.CurrentBuild = ctx_.RootTemplate().CodeVersionConfig.Version;
    tobrinsAnalyticsFillCommonFields_ = std::make_unique<analytics::TobrinsAnalyticsFillCommonFields>(
        std::move(fields), ctx_.Platform().UserDataSaver());

    // Gets the same kind of getter as the adapters, for the same late client.
    analyticsMigration_ = std::make_unique<analytics::AnalyticsMigration>(
        ctx_.Platform().UserDataSaver(), [this] { return ostrelAnalytics_.get(); },
        platform::device::DataDirectory::Directory());
    // Takes the common fields and the adapters factory by accessor, so both have to be built
    // above; the services below in turn take this controller.
    tobrinsInitializeAnalyticsController_ = std::make_unique<analytics::TobrinsInitializeAnalyticsController>(
        TobrinsAnalyticsFillCommonFields(), AnalyticsAdaptersFactory(),
        common::DirectoryConstants::SaveDirectory(), ctx_.RootTemplate().CodeVersionConfig.Version);
    addressablesAnalytics_ = std::make_unique<analytics::AddressablesAnalytics>(
        TobrinsInitializeAnalyticsController(), ctx_.Content().AddressablesManagementService(),
        analytics::AddressablesAnalytics::Sources{
            // Remote configuration holds no switch for remote content yet.
            [] { return std::optional<bool>(); },
            [this] {
                // No app configs are there before their load, so a null App() gives an empty
                // version instead of being dereferenced.
                const auto& app = ctx_.Content().GlobalAppConfigsContainer().App();
                return app != nullptr ? app->AddressablesRemoteUpdateVersion : std::string();
            },
        });
    anrService_ = std::make_unique<analytics::AnrService>(ctx_.Platform().AnrManager(),
                                                          TobrinsInitializeAnalyticsController());
    // Error reports of the start-up wait for the game analytics instead of only reaching the log.
    if (common::ErrorReporter::Current() == nullptr) {
        // Set only when no reporter is installed, so one chosen earlier stays in place.
        common::ErrorReporter::SetCurrent(&analytics::AnalyticsController::Instance());
    }
    // Comes last because it takes the initialize controller, the common fields, the server data
    // and the adapters factory, all built above.
    tobrinsAnalyticsController_ = std::make_unique<analytics::TobrinsAnalyticsController>(
        TobrinsInitializeAnalyticsController(), ctx_.Records().IAbTestsDataProvider(),
        ctx_.Records().IStatisticsDataProvider(), TobrinsAnalyticsFillCommonFields(), *serverAnalyticsData_,
        AnalyticsAdaptersFactory(),
        // No session service numbers the sessions of this run yet.
        [] { return std::int64_t{0}; },
        [this](const std::string& group, const std::string& stackTrace) {
            // Looks up the log handler when an error is reported, not while binding.
            ctx_.Platform().LogHandler().CreateErrorAnalyticsEvent(group, stackTrace,
                                                                   startup::LogType::Error);
        });
}

// Follows BindAnalytics, which creates the factory, and the loading of the analytics config. A
// null config ends the method before the factory is started, so the dereference at the end is
// reached only with a config.
void GlobalAnalyticsModule::InitializeAdaptersFactory() {
    const auto& config = AnalyticsConfigLoader().Config();
    if (config == nullptr) {
        // Logged by the loader: this run's events reach no back end, and the game still starts.
        return;
    }
    // Stays true when the read below throws, since the assignment is then never made.
    bool isFirstEnter = true;
    try {
        isFirstEnter = ctx_.Records().GlobalUserDataContainer().FirstEnterData().ReadOnly().IsFirstEnter();
    } catch (...) {
        // The global records load later; a record not loaded yet counts as a first start.
    }
    AnalyticsAdaptersFactory().Initialize(*config, &ctx_.Platform().SdkBridges().SdkProvider(), isFirstEnter);
}

// Takes the config from the loader when the body runs, so the config has to be loaded by then.
platform::task::Task<> GlobalAnalyticsModule::InitializeTobrinsAnalytics() {
    co_await TobrinsAnalyticsController().Initialize(
        std::make_shared<analytics::TobrinsAnalyticsArguments>(AnalyticsConfigLoader().Config()));
}

// The order matters: StartOwnAnalytics reads the collector's address from the app configs, and
// starting it earlier would find none and create the client without HTTP. Its early return would
// then keep that client for the rest of the run.
platform::task::Task<> GlobalAnalyticsModule::InitializeAppConfigsAndOwnAnalytics() {
    co_await ctx_.Content().GlobalAppConfigsContainer().Initialize(nullptr);
    StartOwnAnalytics();
}

void GlobalAnalyticsModule::StartOwnAnalytics() {
    // Makes a repeated call harmless: the first client stays and no second pause handler is added.
    if (ostrelAnalytics_ != nullptr) {
        return;
    }
    const auto& app = ctx_.Content().GlobalAppConfigsContainer().App();
    // Empty both when the app configs are absent and when they name no collector.
    const std::string collector = app != nullptr ? app->AnalyticsCollectorUri : std::string();
    // Without a collector no HTTP client is made; the analytics client is still created and
    // started, with a null HTTP pointer and an empty address.
    if (!collector.empty()) {
        analyticsHttpClient_ = std::make_unique<platform::http::CurlHttpClient>();
    }
    ostrelAnalytics_ = std::make_unique<analytics::OstrelAnalytics>(
        platform::device::Preferences::Current(), platform::device::DataDirectory::Directory(),
        analyticsHttpClient_.get());
    ostrelAnalytics_->StartSdk(collector);
    // The handler captures the client's bare pointer, so it must be removed before the client is
    // destroyed. The token kept here is what StopOwnAnalytics uses for that.
    ostrelPauseToken_ = ctx_.Platform().ApplicationEventsService().ApplicationPause().Add(
        [client = ostrelAnalytics_.get()](bool paused) { client->OnApplicationPause(paused); });
}

// Does nothing when the own client was never started.
void GlobalAnalyticsModule::StopOwnAnalytics() {
    if (ostrelAnalytics_ == nullptr) {
        return;
    }
    // The events service may already be gone at the end of the run, so the Find form is asked
    // first and the handler is removed only if the service is still there.
    if (ctx_.Platform().FindApplicationEventsService() != nullptr) {
        ctx_.Platform().ApplicationEventsService().ApplicationPause().Remove(ostrelPauseToken_);
    }
    // The client is told of the quit but not released here. The getters given out in BindAnalytics
    // still return it, and a later StartOwnAnalytics would return at once.
    ostrelAnalytics_->OnApplicationQuit();
}

}  // namespace tobrins::startup
