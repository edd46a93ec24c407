/*
 * Builds the real rating service and the two things it works from: a set of reads over the other
 * modules, and a source for the data reported when an event starts on the rating server. Most
 * reads are callbacks that reach through the root when called, so the service sees the current
 * event, records and configs. The ticker's stream and the server objects are instead fetched
 * during binding and must exist by then. BindRealRating creates the service, and
 * InitializeRealRating later starts it with the authorization service.
 */
#include "startup/roots/project/RatingModule.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "balance/EventInfo.h"
#include "balance/EventInfoProvider.h"
#include "common/SecondTickerService.h"
#include "config/AppConfigProvider.h"
#include "config/EnumName.h"
#include "config/EventGlobalConfig.h"
#include "config/EventRatingParams.h"
#include "events/EventsService.h"
#include "events/RealRatingContext.h"
#include "events/RealRatingInitialArguments.h"
#include "events/RealRatingReads.h"
#include "events/RealRatingService.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "server/AuthorizationService.h"
#include "server/ConnectionChecker.h"
#include "server/GameServerSecrets.h"
#include "server/KeysAndCrownsStartTransaction.h"
#include "server/TransactionSender.h"
#include "startup/LogHandler.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/CrownResource.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/RotationData.h"

namespace tobrins::startup {
namespace {

// The calendar's entry of the event the player is offered.
std::optional<balance::EventInfo> RatingCalendarEntry(const ProjectContext& root,
                                                      const std::string& eventId) {
    balance::EventInfo info;
    // An empty id is turned away before the provider is asked, and an id missing from the calendar
    // ends the same way, so callers have one case of "no entry" to handle.
    if (eventId.empty() || !root.Events().EventInfoProvider().TryGetEventInfo(eventId, info)) {
        return std::nullopt;
    }
    return info;
}

std::string RatingAvailableEventId(const ProjectContext& root) {
    return root.Events().EventsService().AvailableEventId();
}

// What the start of an event on the rating server reports, read from the records when asked.
class ProjectContextRatingStartSource final : public server::IKeysAndCrownsStartSource {
public:
    explicit ProjectContextRatingStartSource(const ProjectContext& root) : root_(root) {}

    // Collects the whole report anew on each call, so a later start carries the records as they
    // are then and nothing is kept between calls.
    server::KeysAndCrownsStartData Read() const override {
        server::KeysAndCrownsStartData data;
        auto& global = root_.Records().GlobalUserDataContainer();
        const userdata::BalanceVersionData& balance = global.BalanceVersionData().ReadOnly().Data();
        data.BalanceId = balance.CurrentEventBalanceVersion.CurrentVersion;
        data.EventId = RatingAvailableEventId(root_);
        const userdata::RotationData& rotation = global.RotationData().ReadOnly().Data();
        // The rotation is looked up by event type, not by event id, so this type has to be the one
        // of the event reported above.
        const common::EventType eventType = root_.Events().EventsService().AvailableEventType();
        data.EventTypeName = config::EnumName::Of(eventType);
        const auto issued = rotation.LastIssuedVariants.find(eventType);
        // A variant that is present but empty counts as not issued. With "r7" stored for the type,
        // the rotation id becomes "r7"; with "" or no entry it stays unset.
        if (issued != rotation.LastIssuedVariants.end() && !issued->second.empty()) {
            data.RotationId = issued->second;
        }
        // Without a rotation id the report carries the full balance and rotation records as JSON
        // instead. With "r7" from the example above, both JSON fields are left as they were
        // constructed.
        if (!data.RotationId) {
            data.BalanceDataJson = platform::json::ToJson(balance);
            data.RotationDataJson = platform::json::ToJson(rotation);
        }
        data.IsMainMode = events::EventsService::IsMainMode();
        const userdata::EventData& event = root_.Events().EventsService().EventData();
        data.Variant = event.Variant;
        data.RatingHistory = event.RatingHistory;
        data.MagicPoints = root_.Events().EventsService().GetMagicPointsForEventCalculations();
        data.ScoresConfig = root_.Records().GlobalConfigContainer().EventRatingScoresConfig();
        return data;
    }

private:
    const ProjectContext& root_;
};

}  // namespace

RatingModule::RatingModule(ProjectContext& ctx) : ctx_(ctx) {}

RatingModule::~RatingModule() = default;

// The start source is created first because the service's context takes a reference to it at the
// end of this method; it has to outlive the service.
void RatingModule::BindRealRating() {
    ratingStartSource_ = std::make_unique<ProjectContextRatingStartSource>(ctx_);
    events::RealRatingReads reads;
    reads.Crowns = [this] {
        return ctx_.Records().ICrownResourceProvider().CrownResource().ReadOnly().Value();
    };
    // The crown resource is looked up when someone subscribes, not here, so binding does not need
    // the crown records yet. The observer is moved into the inner subscription, whose handle is
    // returned so that ending it ends both.
    reads.CrownsChanged = platform::reactive::Observable<platform::reactive::Unit>::Create(
        [this](platform::reactive::Observer<platform::reactive::Unit> observer) {
            return ctx_.Records()
                .ICrownResourceProvider()
                .CrownResource()
                .ReadOnly()
                .ChangeStream()
                .Subscribe(std::move(observer));
        });
    reads.UseRealRating = [this] { return ctx_.Events().EventsService().EventData().UseRealRating; };
    // Takes the present value of the state stream and does not subscribe to it.
    reads.EventState = [this] { return ctx_.Events().EventsService().EventStateUpdatedStream().Value(); };
    reads.AvailableEventId = [this] { return RatingAvailableEventId(ctx_); };
    // Reduces the calendar entry to its start and end; an empty or unknown id gives no dates.
    reads.EventDates = [this](const std::string& eventId) -> std::optional<events::RatingEventDates> {
        const std::optional<balance::EventInfo> entry = RatingCalendarEntry(ctx_, eventId);
        if (!entry) {
            return std::nullopt;
        }
        return events::RatingEventDates{entry->StartDate, entry->EndDate};
    };
    // The explicit return type is needed because the two returns, nullptr and a config pointer,
    // would not deduce to one type.
    reads.DifficultyConfigs = [this]() -> const config::EventGlobalConfig::EventDificultyConfigs* {
        const userdata::EventData& event = ctx_.Events().EventsService().EventData();
        const std::shared_ptr<config::EventGlobalConfig>& settings =
            ctx_.Content().AddressablesService().EventGlobalConfig();
        // Before the player entered an event there is no variant, so no table to rank by.
        if (settings == nullptr || !event.Variant || !event.Variant->EventRatingConfigName) {
            return nullptr;
        }
        // The table is chosen by the current rotation and the config name in the player's variant;
        // the check above makes both dereferences valid.
        return settings->GetEventDifficultyConfigs(ctx_.Events().EventsService().CurrentRotationID(),
                                                   *event.Variant->EventRatingConfigName);
    };
    reads.DelayToStartFormRatingMinutes = [this]() -> std::int64_t {
        // With no rating parameters loaded the delay is 0, so the service gets a number in either
        // case.
        const auto& params = ctx_.Content().GlobalAppConfigsContainer().EventRatingParams();
        return params != nullptr ? params->DelayToStartFormRating : 0;
    };
    // Unlike the callbacks around it, this stream is taken at once, so the platform module's
    // ticker must already be bound.
    reads.SecondPassed = ctx_.Platform().SecondTickerService().SecondPassedStream();
    // The reload service is built after the client; the stream is subscribed when the client starts.
    reads.WholeGameReload =
        platform::reactive::Observable<bool>::Create([this](platform::reactive::Observer<bool> observer) {
            return ctx_.Reload().ReloadService().BeforeWholeGameReloadStream().Subscribe(std::move(observer));
        });
    // Registers the listener and returns a function that removes it. The token is captured by
    // value, so that function can be kept after this call ends, but it reaches the log handler
    // through the root and must run while the handler exists.
    reads.AddBeforeExceptionLog = [this](events::RealRatingReads::BeforeExceptionListener listener) {
        const LogHandler::Token token =
            ctx_.Platform().LogHandler().AddBeforeExceptionLog(std::move(listener));
        return std::function<void()>(
            [this, token] { ctx_.Platform().LogHandler().RemoveBeforeExceptionLog(token); });
    };
    // The reads are moved in here, so each of them has to be assigned above this line. The last
    // argument's callback derives the server secrets from the app config at the time of the call,
    // not from the config present while binding.
    realRatingService_ = std::make_unique<events::RealRatingService>(
        ctx_.GameServer().TransactionSender(), std::move(reads),
        ctx_.GameServer().ConnectionChecker().ConnectionStatusChanged(),
        events::RealRatingContext(
            ctx_.GameServer().TobrinsServer(), ctx_.Accounts().ServerContext(), *ratingStartSource_, [this] {
                return server::GameServerSecrets::From(ctx_.RemoteConfig().AppConfigProvider().Config());
            }));
}

// Needs BindRealRating first. The arguments are held by a shared pointer, so the running
// initialisation can keep them after this method has returned its task to the caller.
platform::task::Task<> RatingModule::InitializeRealRating() {
    return RealRatingService().Initialize(
        std::make_shared<events::RealRatingInitialArguments>(ctx_.Accounts().AuthorizationService()));
}

}  // namespace tobrins::startup
