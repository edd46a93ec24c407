/*
 * Connects the analytics back ends to the root's services and starts and stops the own client,
 * ostrelAnalytics_. BuildAnalytics makes the objects, giving them lambdas that look up records and
 * services when asked, because much of that data loads later. The own client is made after the app
 * configs have loaded, since its collector address comes from them; until then the lambdas that
 * hand it out return null. InitializeAdaptersFactory and InitializeTobrinsAnalytics pass on the
 * config held by the analytics config loader, and StopOwnAnalytics detaches the client from the
 * pause event and tells it of the quit.
 */
#include "startup/roots/ProjectContext.h"

#include <memory>
#include <string>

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
    explicit ProjectContextServerAnalyticsData(const server::ServerContext& context) : context_(context) {}
    // Read from the context on each call and not stored here, so an id that changes after a
    // sign-in is seen at the next read.
    std::int32_t ServerUid() const override { return context_.ServerUid(); }
    platform::reactive::Observable<std::int32_t> ServerIdValueChanged() const override {
        return context_.ServerIdValueChanged();
    }

private:
    // Not owned: the server context has to outlive this object.
    const server::ServerContext& context_;
};

// A field of an event must not fail the event: a record not loaded yet gives the default.
template <typename T, typename Read>
std::function<T()> AnalyticsFieldOr(Read read, T fallback) {
    // The reader runs on each call of the returned function, not here, and both captures are by
    // value so that they outlive this call. ModeLevel, for example, gives 0 while reading the user
    // data throws, and the real level from the first read that succeeds.
    return [read = std::move(read), fallback]() -> T {
        try {
            return read();
        } catch (...) {
            // The exception is dropped without a log entry, whatever its type.
            return fallback;
        }
    };
}

}  // namespace

// The order follows the constructor arguments: the adapters factory and the common fields come
// before TobrinsInitializeAnalyticsController, which takes both, and that one comes before the
// addressables analytics, the ANR service and the main controller. Many lambdas capture this, so
// the objects and the privacy sources must not be used after the root is gone.
void ProjectContext::BuildAnalytics() {
    // Nothing reaches a back end before the player's consent, nor after they stopped the
    // tracking or asked to be forgotten; a consent record not loaded yet counts as no consent.
    analytics::AnalyticsPrivacy::SetSources(
        {[this] { return IGdprDataProvider().GdprData().ReadOnly().IsGdprAccepted(); },
         [] {
             // A static query on the stored preferences, so it can answer before the own client
             // has been made.
             return analytics::OstrelAnalytics::IsTrackingStopped(platform::device::Preferences::Current());
         }});
    appMetricaSdk_ = std::make_unique<analytics::DesktopAppMetricaSdk>();
    firebaseAnalyticsSdk_ = std::make_unique<analytics::DesktopFirebaseAnalyticsSdk>();
    serverAnalyticsData_ = std::make_unique<ProjectContextServerAnalyticsData>(ServerContext());
    analyticsConfigLoader_ = std::make_unique<analytics::AnalyticsConfigLoader>();

    analytics::AnalyticsAdaptersFactory::Platform adapters;
    // Raw pointers: the root keeps ownership of both SDK objects, which must outlive the factory's
    // use of them.
    adapters.AppMetrica = appMetricaSdk_.get();
    adapters.Firebase = firebaseAnalyticsSdk_.get();
    // A getter instead of a pointer, because ostrelAnalytics_ is filled only in StartOwnAnalytics.
    // A pointer taken here would stay null for the whole run.
    adapters.OstrelClient = [this] { return ostrelAnalytics_.get(); };
    adapters.PersistentDirectory = platform::device::DataDirectory::Directory();
    // The address of an event inside the service, so the service has to outlive its use by the
    // adapters.
    adapters.ApplicationFocus = &ApplicationEventsService().ApplicationFocus();
    analyticsAdaptersFactory_ = std::make_unique<analytics::AnalyticsAdaptersFactory>(std::move(adapters));

    analytics::TobrinsAnalyticsFillCommonFields::Sources fields;
    // The fallback is true: if the events service cannot answer, the event is counted for the main
    // mode.
    fields.IsMainMode = AnalyticsFieldOr<bool>([] { return events::EventsService::IsMainMode(); }, true);
    fields.ModeLevel = AnalyticsFieldOr<std::int32_t>(
        [this] { return UserDataContainer().Persistent().ReadOnly().Level(); }, 0);
    fields.MagicLevel = AnalyticsFieldOr<std::int32_t>(
        [this] { return IMagicLevelResourceProvider().MagicLevelReadOnly().GetLevel(); }, 0);
    // The type has to be named, since a fallback written as {} gives the compiler nothing to
    // deduce it from. It becomes a default-constructed BigInteger.
    fields.MagicCurrent = AnalyticsFieldOr<platform::numeric::BigInteger>(
        [this] { return IMagicLevelResourceProvider().MagicLevelReadOnly().Value(); }, {});
    fields.HiddenMagic = AnalyticsFieldOr<platform::numeric::BigInteger>(
        [this] { return IHiddenMagicPointsResourceProvider().HiddenMagicPointsResource().Value(); }, {});
    fields.OriginUserId = AnalyticsFieldOr<std::int32_t>(
        [this] { return GlobalUserDataContainer().AuthorizationData().ReadOnly().OriginUserId(); }, 0);
    fields.Uid = AnalyticsFieldOr<std::int32_t>(
        [this] { return GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid(); }, 0);
    // False covers two cases: no game start has succeeded so far, or the service could not be
    // asked.
    fields.AuthorizationOk = AnalyticsFieldOr<bool>(
        [this] { return AuthorizationService().IsAnyGameStartSucceeded().Value(); }, false);
    // The version comes back as a copy of the string, so an event already filled keeps its value
    // when the record later moves to another version.
    fields.CoreBalanceVersion = AnalyticsFieldOr<std::string>(
        [this] {
            return GlobalUserDataContainer()
                .BalanceVersionData()
                .ReadOnly()
                .CurrentMainBalanceVersion.CurrentVersion;
        },
        {});
    fields.EventBalanceVersion = AnalyticsFieldOr<std::string>(
        [this] {
            return GlobalUserDataContainer()
                .BalanceVersionData()
                .ReadOnly()
                .CurrentEventBalanceVersion.CurrentVersion;
        },
        {});
    fields.HasServerTime = AnalyticsFieldOr<bool>([this] { return ServerTime().HasServerTime(); }, false);
    // A plain value, unlike the fields above: the build's version is already in the template and
    // needs no lookup at event time.
    fields.CurrentBuild = template_.CodeVersionConfig.Version;
    tobrinsAnalyticsFillCommonFields_ =
        std::make_unique<analytics::TobrinsAnalyticsFillCommonFields>(std::move(fields), UserDataSaver());

    // The migration also gets the own client through a lambda, for it does not exist yet at this
    // point.
    analyticsMigration_ = std::make_unique<analytics::AnalyticsMigration>(
        UserDataSaver(), [this] { return ostrelAnalytics_.get(); },
        platform::device::DataDirectory::Directory());
    tobrinsInitializeAnalyticsController_ = std::make_unique<analytics::TobrinsInitializeAnalyticsController>(
        TobrinsAnalyticsFillCommonFields(), AnalyticsAdaptersFactory(),
        common::DirectoryConstants::SaveDirectory(), template_.CodeVersionConfig.Version);
    addressablesAnalytics_ = std::make_unique<analytics::AddressablesAnalytics>(
        TobrinsInitializeAnalyticsController(), AddressablesManagementService(),
        analytics::AddressablesAnalytics::Sources{
            // Remote configuration holds no switch for remote content yet.
            [] { return std::optional<bool>(); },
            [this] {
                // Looked up on demand because the app configs load after this build. Until then
                // app is null and the version is an empty string.
                const auto& app = GlobalAppConfigsContainer().App();
                return app != nullptr ? app->AddressablesRemoteUpdateVersion : std::string();
            },
        });
    anrService_ =
        std::make_unique<analytics::AnrService>(AnrManager(), TobrinsInitializeAnalyticsController());
    // Error reports of the start-up wait for the game analytics instead of only reaching the log.
    if (common::ErrorReporter::Current() == nullptr) {
        // Set only when there is no reporter, so one installed earlier keeps its place. The root's
        // destructor takes this one out again.
        common::ErrorReporter::SetCurrent(&analytics::AnalyticsController::Instance());
    }
    tobrinsAnalyticsController_ = std::make_unique<analytics::TobrinsAnalyticsController>(
        TobrinsInitializeAnalyticsController(), IAbTestsDataProvider(), IStatisticsDataProvider(),
        TobrinsAnalyticsFillCommonFields(), *serverAnalyticsData_, AnalyticsAdaptersFactory(),
        // No session service numbers the sessions of this run yet.
        [] { return std::int64_t{0}; },
        [this](const std::string& group, const std::string& stackTrace) {
            // The log handler is looked up when an error is reported, so building the controller
            // does not touch it. Whatever the group, the event is sent as type Error.
            LogHandler().CreateErrorAnalyticsEvent(group, stackTrace, startup::LogType::Error);
        });
}

// Expects the config loader to have run before; with no config the factory is left uninitialised.
void ProjectContext::InitializeAdaptersFactory() {
    const auto& config = AnalyticsConfigLoader().Config();
    if (config == nullptr) {
        // Logged by the loader: this run's events reach no back end, and the game still starts.
        return;
    }
    bool isFirstEnter = true;
    try {
        // The assignment happens only if the whole chain of reads succeeds, so an exception leaves
        // the value true set above.
        isFirstEnter = GlobalUserDataContainer().FirstEnterData().ReadOnly().IsFirstEnter();
    } catch (...) {
        // The global records load later; a record not loaded yet counts as a first start.
    }
    AnalyticsAdaptersFactory().Initialize(*config, &SdkBridges().SdkProvider(), isFirstEnter);
}

// Unlike InitializeAdaptersFactory, this passes the config on even when it is null, so the
// controller is initialised in either case.
platform::task::Task<> ProjectContext::InitializeTobrinsAnalytics() {
    co_await TobrinsAnalyticsController().Initialize(
        std::make_shared<analytics::TobrinsAnalyticsArguments>(AnalyticsConfigLoader().Config()));
}

platform::task::Task<> ProjectContext::InitializeAppConfigsAndOwnAnalytics() {
    // The collector address is part of these configs, so the client has to wait for them. If the
    // load throws, the exception leaves this coroutine and the own client is not started.
    co_await GlobalAppConfigsContainer().Initialize(nullptr);
    StartOwnAnalytics();
}

void ProjectContext::StartOwnAnalytics() {
    // A second call changes nothing. Without this check it would replace the client while the
    // first pause handler still held a pointer to the old one.
    if (ostrelAnalytics_ != nullptr) {
        return;
    }
    const auto& app = GlobalAppConfigsContainer().App();
    const std::string collector = app != nullptr ? app->AnalyticsCollectorUri : std::string();
    if (!collector.empty()) {
        // Made only when there is an address to send to. Otherwise the own client is built with a
        // null HTTP client and started with an empty collector string.
        analyticsHttpClient_ = std::make_unique<platform::http::CurlHttpClient>();
    }
    ostrelAnalytics_ = std::make_unique<analytics::OstrelAnalytics>(
        platform::device::Preferences::Current(), platform::device::DataDirectory::Directory(),
        analyticsHttpClient_.get());
    ostrelAnalytics_->StartSdk(collector);
    // The handler holds a raw pointer to the client, so it must be removed before the client is
    // destroyed; the token is kept for that removal in StopOwnAnalytics.
    ostrelPauseToken_ = ApplicationEventsService().ApplicationPause().Add(
        [client = ostrelAnalytics_.get()](bool paused) { client->OnApplicationPause(paused); });
}

void ProjectContext::StopOwnAnalytics() {
    // The client is missing when the start-up ended before the app configs were loaded; there is
    // then no handler to remove either.
    if (ostrelAnalytics_ == nullptr) {
        return;
    }
    // The event belongs to this service, so without the service there is nothing to remove the
    // handler from.
    if (applicationEventsService_ != nullptr) {
        ApplicationEventsService().ApplicationPause().Remove(ostrelPauseToken_);
    }
    // Comes after the removal, so no pause notice reaches the client once it knows of the quit.
    // The object itself is kept, and the lambdas that return it still give a valid pointer.
    ostrelAnalytics_->OnApplicationQuit();
}

}  // namespace tobrins::startup
