/*
 * Connects the game's state to its analytics: BindAnalyticsEvents fills sets of sources and builds
 * one event object per topic from them. Streams in the sources are taken while binding, so their
 * owners must already exist, whereas the lambdas read their values when called. The Initialize
 * methods then start the objects one by one and raise a flag for each. Dispose stops the ones
 * whose flag is up, and Release destroys them, so the order is bind, initialise, dispose, release.
 * The lambdas hold references to the scene, the project root and the user data, which must outlive
 * the event objects.
 */
#include "startup/roots/game/AnalyticsEventsModule.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/AppsFlyerAnalyticsAdapter.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/events/ApplicationOpenCheckService.h"
#include "analytics/events/AuthorizationEvents.h"
#include "analytics/events/CardEvents.h"
#include "analytics/events/ChestEvents.h"
#include "analytics/events/ConesEvents.h"
#include "analytics/events/ErrorLogEvents.h"
#include "analytics/events/EventEvents.h"
#include "analytics/events/FPSEvents.h"
#include "analytics/events/GiftEvents.h"
#include "analytics/events/LevelEvents.h"
#include "analytics/events/LevelEventsAppsFlyer.h"
#include "analytics/events/MagicLevelEvents.h"
#include "analytics/events/MysteryPagesEvents.h"
#include "analytics/events/NonConsecutivePlayDaysEvents.h"
#include "analytics/events/ObjectEvents.h"
#include "analytics/events/ResourceEvents.h"
#include "analytics/events/SessionEvents.h"
#include "analytics/events/SpaceUsageEvents.h"
#include "analytics/events/TutorialEvents.h"
#include "analytics/events/VersionEvents.h"
#include "analytics/marketing/MarketingEvents.h"
#include "balance/CardInfoProvider.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/CardTypeExtensions.h"
#include "common/RarityType.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/ItemTypeExtensions.h"
#include "config/LegendaryItemConfig.h"
#include "config/RareItemConfig.h"
#include "events/EventRatingService.h"
#include "events/EventRatingServiceExtensions.h"
#include "events/EventsService.h"
#include "field/Field.h"
#include "field/LevelManager.h"
#include "field/PathfindingUnlockService.h"
#include "field/ZonesService.h"
#include "server/ConnectionChecker.h"
#include "startup/roots/EventReloadData.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "startup/roots/project/StartupChecksModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialService.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/window/WindowController.h"
#include "userdata/CardResource.h"
#include "userdata/CrownResource.h"
#include "userdata/EventData.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IHardResourceProvider.h"
#include "userdata/IIAPDataProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/InstallTimeService.h"
#include "userdata/KeyResource.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/RemoteActionsControlService.h"
#include "userdata/RotationData.h"

namespace tobrins::startup {

namespace {

// Turns the cumulative card values of one rarity into a map keyed by analytics name. Should two
// card types share a name, the later one replaces the earlier.
std::map<std::string, platform::numeric::BigInteger> AnalyticsEventsCumulative(
    const balance::CardInfoProvider& cards, common::RarityType rarity) {
    std::map<std::string, platform::numeric::BigInteger> result;
    for (const auto& [type, value] : cards.GetCumulativeCardsValueByRarity(rarity)) {
        result[common::CardTypeExtensions::ToAnalyticsName(type)] = value;
    }
    return result;
}

std::map<std::string, std::int32_t> AnalyticsEventsLevels(const balance::CardInfoProvider& cards,
                                                          common::RarityType rarity, bool magic = false) {
    std::map<std::string, std::int32_t> result;
    for (const auto& [type, level] : cards.GetCardsLevelByRarity(rarity)) {
        // With the magic flag a level is reported one lower, but never below zero: 3 becomes 2,
        // while 1 and 0 both become 0. Without it the level goes out as it is.
        result[common::CardTypeExtensions::ToAnalyticsName(type)] = magic ? std::max(0, level - 1) : level;
    }
    return result;
}

// Maps legendary items to their levels by analytics name and leaves out types that have no name.
// Levels are not filtered here, so a negative one is passed on, unlike in the event source for
// legendary items further down.
template <typename Items>
std::map<std::string, std::int32_t> AnalyticsEventsItems(const Items& items) {
    std::map<std::string, std::int32_t> result;
    for (const auto& [type, item] : items.Items()) {
        if (const auto name = config::LegendaryItemTypeExtensions::ToAnalyticsName(type)) {
            result[*name] = item.GetLevel();
        }
    }
    return result;
}

// The same walk for rare items; it is separate because the names come from another extension
// class.
template <typename Items>
std::map<std::string, std::int32_t> AnalyticsEventsRareItems(const Items& items) {
    std::map<std::string, std::int32_t> result;
    for (const auto& [type, item] : items.Items()) {
        if (const auto name = config::RareItemTypeExtensions::ToAnalyticsName(type)) {
            result[*name] = item.GetLevel();
        }
    }
    return result;
}

}  // namespace

AnalyticsEventsModule::AnalyticsEventsModule(GameContext& ctx) : ctx_(ctx) {}

AnalyticsEventsModule::~AnalyticsEventsModule() = default;

// Sets of sources are built in turn and moved into their event objects. The level events come
// last, since the other sets copy some of their lambdas.
void AnalyticsEventsModule::BindAnalyticsEvents() {
    ProjectContext& parent = ctx_.Parent();
    analytics::IAnalytics& analytics = parent.GlobalAnalytics().TobrinsAnalyticsController();
    tutorialEvents_ =
        std::make_unique<analytics::events::TutorialEvents>(analytics, ctx_.Field().TutorialService());

    state::UserDataContainer& userData = parent.Records().UserDataContainer();
    state::GlobalUserDataContainer& globalUserData = parent.Records().GlobalUserDataContainer();
    field::LevelManager& levelManager = ctx_.Balance().LevelManager();
    // The lambdas below capture local references such as this one. Capturing a reference by
    // reference binds to the object it names, so they stay valid after this method returns, for as
    // long as that object lives.
    GameContext& ctx = ctx_;

    // Filled here but moved only at the end of the method: the object, magic level and event
    // sources copy lambdas out of it, and an earlier move would hand them empty functions.
    analytics::events::LevelEventsSources sources;
    // Completions come from two streams, the level manager's own and that of the remote actions,
    // and are kept apart so the events can tell them from each other.
    sources.LevelCompletion = levelManager.LevelCompletionStream();
    sources.RemoteLevelCompletion =
        parent.StartupChecks().RemoteActionsControlService().LevelCompletionStream();
    sources.ManagerInitialized = levelManager.ManagerInitializedStream();
    sources.Unlocked = ctx_.Level().PathfindingUnlockService().Unlocked();
    sources.PortalActivated = ctx_.Portal().PortalActivationLogic().PortalActivatedStream();
    sources.NextLevelIndex = [&levelManager] { return levelManager.NextLevelIndex(); };
    sources.CurrentLevelsCount = [&levelManager] { return levelManager.CurrentLevelsCount(); };
    sources.IsInternetReachable = [&parent] {
        return parent.GameServer().ConnectionChecker().IsInternetReachable();
    };
    sources.IsMainMode = [] { return events::EventsService::IsMainMode(); };
    // Read from the remote config at each call, so a config that arrives after binding still takes
    // effect.
    sources.SendLevelEventsToCustomServer = [&parent] {
        return parent.RemoteConfig()
            .FirebaseRemoteConfigContainer()
            .RemoteParameters()
            .SendLevelEventsToCustomServer;
    };
    // Loaded means that a controller exists and holds at least one AppsFlyer adapter. The null
    // check has to come first, as the controller may not be there yet.
    sources.IsAppsFlyerLoaded = [&parent] {
        const analytics::AnalyticsController* controller =
            parent.GlobalAnalytics().TobrinsAnalyticsController().Controller();
        return controller != nullptr &&
               !controller->GetAdaptersOfType<analytics::AppsFlyerAnalyticsAdapter>().empty();
    };
    sources.SendLevelToServer = [&parent](std::int32_t level) {
        parent.GlobalAnalytics().LevelEventsAppsFlyer().SendLevelEvent(level);
    };
    // A cell for which no zone is found gives an empty result instead of a made-up number.
    sources.ZoneNumber = [&ctx](common::Int2 cell) -> std::optional<std::int32_t> {
        const auto zone = ctx.Field().ZonesService().GetZone(cell);
        return zone ? std::optional<std::int32_t>(zone->ZoneNumber) : std::nullopt;
    };
    // The rating service is looked up at each call because it may not exist. Without it, or when
    // it yields no place, a default json value is returned. The object and event sources reuse
    // this lambda.
    sources.Place = [&ctx]() -> platform::json::Value {
        const events::EventRatingService* rating = ctx.ResourceBars().FindEventRatingService();
        if (rating == nullptr) {
            return {};
        }
        const auto place = events::EventRatingServiceExtensions::ToAnalyticsPlace(*rating);
        return place ? platform::json::Value(*place) : platform::json::Value();
    };
    // The main game has no event time, so it gets a default json value; during an event the total
    // minutes are returned.
    sources.EventDuration = [&parent]() -> platform::json::Value {
        if (events::EventsService::IsMainMode()) {
            return {};
        }
        return parent.Events().EventsService().TotalTimeInCurrentEvent_Minutes();
    };
    sources.HoursSinceInstall = [&parent] {
        // Converting to hours held in a double keeps the fraction, so 90 minutes give 1.5 and not
        // 1.
        return std::chrono::duration<double, std::ratio<3600>>(
                   parent.Platform().InstallTimeService().TimeSinceInstall())
            .count();
    };
    sources.TotalUsdSpent = [&parent] {
        return parent.Records().IIAPDataProvider().IAPData().ReadOnly().TotalUsdSpent();
    };
    sources.WasLevelNumberCompleted = [&globalUserData](std::int32_t number) {
        // The counters are keyed by the number as text, so level 12 is looked up as "12". The
        // presence of the key decides; the count stored under it is not looked at.
        const auto& counters = globalUserData.MiscData().ReadOnly().LevelCompletionCounters();
        return counters.find(std::to_string(number)) != counters.end();
    };
    // Builds a new snapshot at each call: current balances, cumulative elixir with its sources,
    // and cards and items by analytics name. Since the values are copied into the wallet, later
    // spending does not change one already taken.
    sources.Wallet = [&parent, &ctx, &userData, &globalUserData] {
        analytics::events::LevelWallet wallet;
        wallet.Hard = parent.Records().IHardResourceProvider().HardResource().ReadOnly().Value();
        wallet.Elixir = userData.ElixirReadOnly().Value();
        wallet.Jettons = userData.JettonReadOnly().Value();
        wallet.Crystals = parent.Records().ICrystalResourceProvider().CrystalResource().Value();
        // The running total and its parts by source come from the same record; the spendable
        // amount is the separate Elixir value above.
        const userdata::ElixirResourceCummulative& cumulative = userData.ElixirResourceCummulative();
        wallet.ElixirCumulative = cumulative.Value();
        wallet.FromChest = cumulative.FromChest;
        wallet.FromEventReward = cumulative.FromEventReward;
        wallet.FromObject = cumulative.FromObject;
        wallet.FromShafts = cumulative.FromShafts;
        wallet.FromShop = cumulative.FromShop;
        wallet.FromPromotions = cumulative.FromPromotions;
        wallet.FromCones = cumulative.FromCones;
        wallet.FromSurprise = cumulative.FromSurprise;
        const balance::CardInfoProvider& cards = ctx.Field().CardInfoProvider();
        wallet.CommonCards = AnalyticsEventsCumulative(cards, common::RarityType::Common);
        wallet.UncommonCards = AnalyticsEventsCumulative(cards, common::RarityType::Uncommon);
        wallet.RareCards = AnalyticsEventsCumulative(cards, common::RarityType::Rare);
        wallet.LegendaryCards = AnalyticsEventsCumulative(cards, common::RarityType::Legendary);
        wallet.MagicCards = AnalyticsEventsCumulative(cards, common::RarityType::Magical);
        wallet.CommonCardsLevel = AnalyticsEventsLevels(cards, common::RarityType::Common);
        wallet.UncommonCardsLevel = AnalyticsEventsLevels(cards, common::RarityType::Uncommon);
        wallet.RareCardsLevel = AnalyticsEventsLevels(cards, common::RarityType::Rare);
        wallet.LegendaryCardsLevel = AnalyticsEventsLevels(cards, common::RarityType::Legendary);
        // Only the magical cards pass true, so a magical card of level 2 is reported as 1 while
        // the other rarities keep their stored level.
        wallet.MagicCardsLevel = AnalyticsEventsLevels(cards, common::RarityType::Magical, true);
        const auto& resources = globalUserData.GlobalResources().ReadOnly();
        wallet.RareItems = AnalyticsEventsRareItems(resources.RareItems);
        wallet.LegendaryItems = AnalyticsEventsItems(resources.LegendaryItems);
        return wallet;
    };
    analytics::events::ObjectEventsSources objectSources;
    // The reference return type avoids copying the config at each call; the container that owns it
    // has to stay alive while the result is used.
    objectSources.Requirements = [&parent]() -> const field::ShaftAutomateRequirementsConfig& {
        return parent.Records().SpecificConfigContainer().ShaftAutomateRequirements;
    };
    objectSources.RequiredCardAmount = [&ctx, &userData](common::ShaftType type, common::RarityType rarity) {
        // The first card of the shaft with the wanted rarity decides, and later ones are not
        // looked at. If the player owns 7 of it the answer is 7, and if the card is not in the
        // container it is 0. A shaft without a card of that rarity also gives 0.
        for (const config::CardConfig& card : ctx.Field().CardInfoProvider().GetCardsForShaft(type)) {
            if (card.Rarity == rarity) {
                const userdata::CardContainer& cards = userData.CardReadOnly();
                return cards.ContainsKey(card.Id) ? cards[card.Id].Value() : platform::numeric::BigInteger(0);
            }
        }
        return platform::numeric::BigInteger(0);
    };
    objectSources.Elixir = [&userData] { return userData.ElixirReadOnly().Value(); };
    objectSources.ElixirCumulative = [&userData] { return userData.ElixirResourceCummulative().Value(); };
    // Copied, not moved, because the level events still need both lambdas. Sharing them keeps
    // place and duration the same in both kinds of events.
    objectSources.Place = sources.Place;
    objectSources.EventDuration = sources.EventDuration;
    objectEvents_ = std::make_unique<analytics::events::ObjectEvents>(
        analytics, ctx_.Field().Field(), userData.Persistent(), globalUserData.Statistics(),
        std::move(objectSources));
    analytics::events::MagicLevelEventsSources magicSources;
    magicSources.WindowsOpen = ctx_.Windows().WindowController().WindowsOpenStream();
    magicSources.MagicLevelWindow = "MagicLevelWindowProvider";
    // The resource is captured by reference, so the level and points below are the current ones
    // when an event asks.
    userdata::MagicLevelResource& magicLevel =
        parent.Records().IMagicLevelResourceProvider().MagicLevelResource();
    // Three separate change streams feed these events: the magic level itself, the rare items and
    // the legendary items.
    magicSources.MagicLevelChanged = magicLevel.LevelChangedStream();
    magicSources.RareItemLevelChanged = globalUserData.RareItemsContainer().LevelChangedStream();
    magicSources.LegendaryItemLevelChanged = globalUserData.LegendaryItemsContainer().LevelChangedStream();
    magicSources.MagicLevel = [&magicLevel] { return magicLevel.GetLevel(); };
    magicSources.MagicPoints = [&magicLevel] { return magicLevel.AsMagicPoints().Value(); };
    magicSources.MagicPointsNextLevel = [&ctx] {
        return ctx.Field().MagicLevelInfoProvider().MagicPointsNextLevel();
    };
    magicSources.Elixir = [&userData] { return userData.ElixirReadOnly().Value(); };
    magicSources.Crystals = [&parent] {
        return parent.Records().ICrystalResourceProvider().CrystalResource().Value();
    };
    magicSources.RareItem = [&ctx](common::RareItemType type) {
        const auto data = ctx.Field().RareItemsInfoProvider().GetItemData(type);
        // Starts with the name and two zeros, which is also the answer when the item or its config
        // is missing. Both pointers are checked because either can be null.
        analytics::events::MagicItemInfo item{analytics::events::MagicLevelEvents::ItemName(type), 0, 0};
        if (data.Item != nullptr && data.Config != nullptr) {
            item.Level = data.Item->GetLevel();
            // Uses the level set on the line before, so the reward belongs to the level reported
            // with it.
            item.RewardMagicPoints = data.Config->GetLevelSafe(item.Level).RewardMagicPoints;
        }
        return item;
    };
    // The counterpart of the rare item lookup: the name is filled in either way, level and reward
    // only when both item and config are found.
    magicSources.LegendaryItem = [&ctx](common::LegendaryItemType type) {
        const auto data = ctx.Field().LegendaryItemsInfoProvider().GetItemData(type);
        analytics::events::MagicItemInfo item{analytics::events::MagicLevelEvents::ItemName(type), 0, 0};
        if (data.Item != nullptr && data.Config != nullptr) {
            item.Level = data.Item->GetLevel();
            item.RewardMagicPoints = data.Config->GetLevelSafe(item.Level).RewardMagicPoints;
        }
        return item;
    };
    // The same lambdas as in the level events, so hours and spending are worked out in one way for
    // both.
    magicSources.HoursSinceInstall = sources.HoursSinceInstall;
    magicSources.TotalUsdSpent = sources.TotalUsdSpent;
    magicLevelEvents_ = std::make_unique<analytics::events::MagicLevelEvents>(
        analytics, globalUserData.Statistics(), std::move(magicSources));
    analytics::events::EventEventsSources eventSources;
    // Turns each reload into the few fields the events need, so they do not depend on the startup
    // type.
    eventSources.AfterEventReload = parent.Reload().ReloadService().AfterEventReloadStream().Select(
        [](const std::shared_ptr<const EventReloadData>& reload) {
            analytics::events::EventReloadInfo info;
            // A null reload is passed on as a default info instead of being dropped. The braces
            // fill the fields by position: previous id and type, then next id and type, so the
            // order must match the struct.
            if (reload != nullptr) {
                info = {reload->Prev.Id, reload->Prev.Type, reload->Next.Id, reload->Next.Type};
            }
            return info;
        });
    FillSceneStreams(eventSources);
    eventSources.IsLevelLoaded = [&levelManager] { return levelManager.IsLevelLoaded().Value(); };
    eventSources.MainEventId = [] { return std::string(events::EventsService::MainEventId); };
    events::EventsService& eventsService = parent.Events().EventsService();
    eventSources.AvailableEventId = [&eventsService] { return eventsService.AvailableEventId(); };
    eventSources.AvailableEventType = [&eventsService] { return eventsService.AvailableEventType(); };
    eventSources.Visits = [&eventsService] { return eventsService.Visits(); };
    eventSources.StartCoolness = [&eventsService] { return eventsService.EventData().StartCoolness; };
    eventSources.EventLevel = [&eventsService] { return eventsService.EventLevel(); };
    // The stored level is raised by one for the report: a stored 0 goes out as 1.
    eventSources.PlayerLevel = [&userData] { return userData.Persistent().ReadOnly().Level() + 1; };
    eventSources.EventDurationMinutes = [&eventsService] {
        return eventsService.TotalTimeInCurrentEvent_Minutes();
    };
    // The complexity is looked up by the type of the available event, read at the moment of the
    // call.
    eventSources.ComplexityId = [&globalUserData, &eventsService] {
        return globalUserData.RotationData().ReadOnly().GetComplexityIdOnLastRotationSet(
            eventsService.AvailableEventType());
    };
    eventSources.RotationId = [&globalUserData](common::EventType type) -> std::optional<std::string> {
        std::string rotation;
        // The text is used only if the lookup reports success; otherwise the result is empty, so a
        // missing rotation is not mistaken for an empty name.
        if (globalUserData.RotationData().ReadOnly().TryGetRotation(type, rotation)) {
            return rotation;
        }
        return std::nullopt;
    };
    // Outside a variant there is no name to give, so the result is empty.
    eventSources.VariantName = [&eventsService]() -> std::optional<std::string> {
        const auto& variant = eventsService.Variant();
        return variant ? std::optional<std::string>(variant->Name()) : std::nullopt;
    };
    eventSources.Place = sources.Place;
    // A missing rating service and a rating that yields no place end the same way, in a default
    // json value. The service is checked before it is dereferenced.
    eventSources.PlaceIfRatingOk = [&ctx]() -> platform::json::Value {
        const events::EventRatingService* rating = ctx.ResourceBars().FindEventRatingService();
        const auto place = rating != nullptr
                               ? events::EventRatingServiceExtensions::ToAnalyticsPlaceIfRatingOk(*rating)
                               : std::nullopt;
        return place ? platform::json::Value(*place) : platform::json::Value();
    };
    // This form returns plain text, so a missing rating service shows as an empty string.
    eventSources.PlaceDirect = [&ctx] {
        const events::EventRatingService* rating = ctx.ResourceBars().FindEventRatingService();
        return rating != nullptr ? events::EventRatingServiceExtensions::ToAnalyticsPlaceDirect(*rating)
                                 : std::string();
    };
    // Without a rating service the result has no map at all, which differs from a rating whose
    // ranking is empty.
    eventSources.Ranking = [&ctx]() -> std::optional<std::map<std::string, std::int32_t>> {
        const events::EventRatingService* rating = ctx.ResourceBars().FindEventRatingService();
        return rating != nullptr ? std::optional(rating->Ranking()) : std::nullopt;
    };
    // The crown and key proxies are fetched once and captured by reference; their ReadOnly values
    // are read anew at each call.
    userdata::IUserDataProxy<userdata::CrownResource>& crowns =
        parent.Records().ICrownResourceProvider().CrownResource();
    userdata::IUserDataProxy<userdata::KeyResource>& keys =
        parent.Records().IKeyResourceProvider().KeyResource();
    eventSources.Crowns = [&crowns] { return crowns.ReadOnly().Value(); };
    eventSources.PreviousCrowns = [&crowns] { return crowns.ReadOnly().PreviousValue(); };
    eventSources.Keys = [&keys] { return keys.ReadOnly().Value(); };
    eventSources.LegendaryItems = [&globalUserData] {
        std::map<std::string, std::int32_t> owned;
        for (const auto& [type, item] : globalUserData.GlobalResources().ReadOnly().LegendaryItems.Items()) {
            const auto name = config::LegendaryItemTypeExtensions::ToAnalyticsName(type);
            // Needs both an analytics name and a level of zero or more: an item at level 0 is
            // listed and one at -1 is not. The wallet's map of the same items has no such limit.
            if (name && item.GetLevel() >= 0) {
                owned[*name] = item.GetLevel();
            }
        }
        return owned;
    };
    eventEvents_ = std::make_unique<analytics::events::EventEvents>(analytics, ctx_.Field().Field(),
                                                                    std::move(eventSources));
    analytics::events::ResourceEventsSources resourceSources;
    // Gives the amount and level of a card as copies, so the result does not depend on the
    // container afterwards. A card the player lacks gives an empty result, not zeros.
    resourceSources.FindCard =
        [&userData](
            const std::string& cardId) -> std::optional<analytics::events::ResourceEventsSources::Card> {
        const userdata::CardContainer& cards = userData.CardReadOnly();
        if (!cards.ContainsKey(cardId)) {
            return std::nullopt;
        }
        const userdata::CardResource& card = cards[cardId];
        return analytics::events::ResourceEventsSources::Card{card.Value(), card.GetLevel()};
    };
    // Copies the cards and elixir needed between two levels into the analytics' own struct, which
    // keeps the balance type out of the events.
    resourceSources.ResourcesToUpgrade = [&ctx](common::RarityType rarity, std::int32_t fromLevel,
                                                std::int32_t toLevel) {
        const balance::CardInfoProvider::Resources needed =
            ctx.Field().CardInfoProvider().GetResourcesToUpgrade(rarity, fromLevel, toLevel);
        return analytics::events::ResourceEventsSources::Resources{needed.Cards, needed.Elixir};
    };
    resourceSources.Elixir = [&userData] { return userData.ElixirReadOnly().Value(); };
    // Has to run before the sources are moved into the event object on the next statement.
    FillOfferLookup(resourceSources);
    resourceEvents_ =
        std::make_unique<analytics::events::ResourceEvents>(analytics, std::move(resourceSources));
    // The last use of the level sources, so they can be moved now that the other sets have copied
    // their share.
    levelEvents_ = std::make_unique<analytics::events::LevelEvents>(
        analytics, ctx_.Field().Field(), userData.Persistent(), globalUserData.Statistics(),
        std::move(sources));
    // These four groups each have their counterpart in Dispose, so a group added here needs one
    // there as well.
    BindSessionEvents();
    BindMarketingEvents();
    BindMetaEvents();
    BindFeatureEvents();
}

// Null before BindAnalyticsEvents and after Release, so callers have to check the result. It can
// be non-null before the events are started.
analytics::IResourceEvents* AnalyticsEventsModule::FindResourceEvents() const {
    return resourceEvents_.get();
}

// Needs BindAnalyticsEvents first, as the pointer is not checked. The flag goes up only after
// Initialize returns, so if that throws, Dispose leaves the object alone. The five methods below
// follow the same pattern, each with its own flag.
void AnalyticsEventsModule::InitializeResourceEvents() {
    resourceEvents_->Initialize();
    resourceEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializeTutorialEvents() {
    tutorialEvents_->Initialize();
    tutorialEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializeObjectEvents() {
    objectEvents_->Initialize();
    objectEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializeEventEvents() {
    eventEvents_->Initialize();
    eventEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializeMagicLevelEvents() {
    magicLevelEvents_->Initialize();
    magicLevelEventsStarted_ = true;
}

// Independent of the other flags: a scene that stops halfway through starting up can still be
// disposed, with only the started objects touched.
void AnalyticsEventsModule::InitializeLevelEvents() {
    levelEvents_->Initialize();
    levelEventsStarted_ = true;
}

// Stops the four groups first and then the six objects whose flags are up. It must run before
// Release, while the objects still exist.
void AnalyticsEventsModule::Dispose() {
    DisposeFeatureEvents();
    DisposeMarketingEvents();
    DisposeMetaEvents();
    DisposeSessionEvents();
    if (resourceEventsStarted_) {
        // The flag is lowered before the call, so a second or nested Dispose skips this object.
        // The blocks below do the same.
        resourceEventsStarted_ = false;
        resourceEvents_->Dispose();
    }
    if (levelEventsStarted_) {
        levelEventsStarted_ = false;
        levelEvents_->Dispose();
    }
    if (eventEventsStarted_) {
        eventEventsStarted_ = false;
        eventEvents_->Dispose();
    }
    if (magicLevelEventsStarted_) {
        magicLevelEventsStarted_ = false;
        magicLevelEvents_->Dispose();
    }
    if (objectEventsStarted_) {
        objectEventsStarted_ = false;
        objectEvents_->Dispose();
    }
    if (tutorialEventsStarted_) {
        tutorialEventsStarted_ = false;
        tutorialEvents_->Dispose();
    }
}

// Destroys the event objects without looking at the started flags. Dispose has to come first: a
// flag still up would make a later Dispose call through an empty pointer.
void AnalyticsEventsModule::Release() {
    // Ended while the event objects are all still alive.
    chainLinkNumber_.Dispose();
    marketingEvents_.reset();
    ReleaseFeatureEvents();
    ReleaseMetaEvents();
    ReleaseSessionEvents();
    // After these resets FindResourceEvents returns null again, and the Initialize methods may not
    // be called until the next binding.
    resourceEvents_.reset();
    levelEvents_.reset();
    magicLevelEvents_.reset();
    eventEvents_.reset();
    objectEvents_.reset();
    tutorialEvents_.reset();
}

}  // namespace tobrins::startup
