/*
 * Wires the game HUD to the services it shows. BindHud fills one Sources struct with two kinds of
 * entry: functions that read the current state when called, and streams that tell when that state
 * may have changed. The struct is moved into the HUD's logic, which then goes, with the sidebars,
 * to the initializer that joins it to the HUD window. The functions capture the module or raw
 * service pointers, so the module and those services must outlive the HUD's logic. Order matters
 * near the end: markers first, then the logic, then the jettons subscription and the initializer.
 */
#include "startup/roots/game/HudModule.h"

#include "ads/IAdsDoubleIncomeService.h"
#include "ads/INoAdsService.h"
#include "adventure/AdventureUnlockService.h"
#include "balance/EventInfoProvider.h"
#include "balance/WheelInfoService.h"
#include "balance/WorkerInfoProvider.h"
#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "config/IconsConfig.h"
#include "config/ItemsAndMagicConfig.h"
#include "events/EventServiceHelper.h"
#include "events/EventsService.h"
#include "field/Barrel.h"
#include "field/ConesSpawnService.h"
#include "field/Field.h"
#include "field/LevelManager.h"
#include "field/LevelStateChanged.h"
#include "field/Worker.h"
#include "field/ZonesService.h"
#include "field/view/CameraScroll.h"
#include "field/view/CameraService.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "meta/cones/ConesRewardsManager.h"
#include "meta/cones/ConesUiService.h"
#include "meta/cones/ConesViewData.h"
#include "meta/dailytasks/DailyTasksUnlockService.h"
#include "meta/jettons/EventJettonsService.h"
#include "meta/jettons/JettonsShopService.h"
#include "meta/mail/MailService.h"
#include "meta/piggybank/PiggyBankService.h"
#include "meta/rewards/ResourceGiver.h"
#include "minigames/MiniGameService.h"
#include "platform/reactive/Merge.h"
#include "promotions/DelayedRewardsPromotionContentState.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MultiContentPromotionData.h"
#include "promotions/PromotionChainsController.h"
#include "promotions/PromotionDelayedRewardsController.h"
#include "promotions/PromotionMultiContentController.h"
#include "promotions/PromotionRubyController.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsParametersConfig.h"
#include "promotions/PromotionsRuntimeMigrateService.h"
#include "promotions/SpecialPromotionsController.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/ConesModule.h"
#include "startup/roots/game/DelayedAndRubyPromotionsModule.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/HudOfferBadges.h"
#include "startup/roots/game/JettonsModule.h"
#include "startup/roots/game/MarkersModule.h"
#include "startup/roots/game/MiniGamesModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/PromotionChainsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/MailModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/GameHudInitializer.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/GameHudMethods.h"
#include "ui/window/gamehud/JettonsHudButton.h"
#include "ui/window/gamehud/MarkersNotificationsService.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/gamehud/SurpriseNotificationManager.h"
#include "userdata/GiftUserData.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/IRareItemsResourceProvider.h"
#include "userdata/MechanicsData.h"
#include "userdata/PersistentData.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tobrins::startup {

namespace {

// The tobrins and barrels on the field are what the buy-worker button counts.
bool GameContextHudCountsForWorkers(const field::Entity& entity) {
    // The two tests differ on purpose of type: typeid matches an entity whose dynamic type is
    // exactly Worker, so a class derived from Worker does not count, while the dynamic_cast
    // accepts Barrel and whatever derives from it.
    return typeid(entity) == typeid(field::Worker) || dynamic_cast<const field::Barrel*>(&entity) != nullptr;
}

// A stream of a record read when the HUD subscribes, so a record loaded anew since the binding is
// the one heard.
template <typename Make>
auto GameContextHudDeferred(Make make) {
    using Stream = std::invoke_result_t<Make&>;
    using Value = typename Stream::ValueType;
    // Make is copied into the stream and must return an Observable by value, since its ValueType
    // is taken from the call's result type. What Make captures has to stay valid for as long as
    // somebody may still subscribe.
    return platform::reactive::Observable<Value>::Create(
        [make](platform::reactive::Observer<Value> observer) {
            // Make runs once per subscription, so two subscribers may end up on streams of two
            // different records if the record was replaced between them.
            return make().Subscribe(std::move(observer));
        });
}

// The player's mechanics record in the global records: which mechanics are still locked.
const userdata::MechanicsData::ReadOnly& MechanicsRecord(const GameContext& ctx) {
    // The reference points into the record held at this moment. Callers fetch it again for each
    // read instead of keeping it, so a replaced record is not read through an old reference.
    return ctx.Parent().Records().IMechanicsDataProvider().MechanicsData().ReadOnly();
}

}  // namespace

// Nothing is built here; the owned pointers stay null until BindHud has run, so the accessors have
// no service to give before that.
HudModule::HudModule(GameContext& ctx) : ctx_(ctx) {}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
HudModule::~HudModule() = default;

// Must run after the services it reaches directly are built, because their streams are taken on
// the spot. Services fetched through a Find method and tested for null are optional: when one is
// absent, its entries in the sources stay unset.
void HudModule::BindHud() {
    namespace gamehud = ui::window::gamehud;
    // This manager stands apart from the sources below: it gets its level, field and scene
    // services directly, and nothing later in this method reads it.
    surpriseNotificationManager_ = std::make_unique<gamehud::SurpriseNotificationManager>(
        ctx_.Parent().Records().UserDataContainer().Level(), ctx_.Field().Field(),
        gamehud::SurpriseNotificationManager::SceneServices(
            ctx_.Windows().WindowController(), ctx_.Camera().CameraService(),
            ctx_.Camera().CameraScroll().OffsetChanged(), ctx_.EntityViews().EntityWorldViewSpawner(),
            ctx_.Balance().LevelManager().LevelStartStream()));
    using platform::reactive::Unit;
    using ui::window::gamehud::GameHudMethods;
    // Default-constructed, so an entry skipped below remains an empty function or stream. Whoever
    // adds an entry from an optional service has to let the HUD's logic cope with it being empty.
    GameHudMethods::Sources sources;
    sources.windows = &ctx_.Windows().WindowController();
    sources.unlocks = &ctx_.Windows().UIUnlockService();
    sources.hud = ctx_.Windows().FindGameHudInterface();
    // The whole path to the level is walked on each call, so the value is that of the record in
    // place at the time of the call, not of the one present at binding.
    sources.level = [this] {
        return ctx_.Parent().Records().UserDataContainer().Persistent().ReadOnly().Level();
    };
    // The level manager's stream is taken at binding, without the deferral used for the player's
    // records, so the manager has to exist already and stay the same one.
    sources.levelLoaded = ctx_.Balance().LevelManager().LevelLoadStream().AsUnitObservable();
    sources.isLevelLoaded = [this] { return ctx_.Balance().LevelManager().IsLevelLoaded().Value(); };

    // The lock's value and its change stream both go through MechanicsRecord, so a reader that
    // subscribes and then reads works on the same record unless it is replaced in between.
    sources.isMagicLevelLocked = [this] { return MechanicsRecord(ctx_).IsMagicLevelLocked().Value(); };
    sources.magicLevelLockChanged = GameContextHudDeferred(
        [this] { return MechanicsRecord(ctx_).IsMagicLevelLocked().AsUnitObservable(); });
    sources.magicLevelUnlockLevel = [this] {
        return ctx_.Parent().Records().GlobalConfigContainer().ItemsAndMagicConfig().MagicLevelUnlockLevel;
    };

    // The facts are gathered into one struct per call, so price, count and affordability are read
    // together. The provider is looked up inside the function and not captured.
    sources.workers = [this] {
        const balance::WorkerInfoProvider& workers = ctx_.Balance().WorkerInfoProvider();
        GameHudMethods::WorkerFacts facts;
        facts.level = workers.LevelOfPaidWorker();
        facts.levelProgress = workers.WorkerLevelProgress();
        facts.price = workers.WorkerPrice();
        facts.canBuy = workers.CanBuyWorker();
        facts.count = workers.WorkerCount();
        facts.maxCount = workers.MaxNumberOfWorkers();
        return facts;
    };
    // These are the inputs that can alter the worker facts. The rare items, soft currency and card
    // streams belong to player records and are deferred until subscription; the topmost zone and
    // the level state come from the field and are taken at once.
    sources.workersChanged = {
        GameContextHudDeferred([this] {
            return ctx_.Parent()
                .Records()
                .IRareItemsResourceProvider()
                .RareItemsContainer()
                .ChangedStream()
                .AsObservable();
        }),
        ctx_.Field().ZonesService().TopmostZone().AsUnitObservable(),
        ctx_.Field().LevelStateChanged().Changed().AsObservable(), GameContextHudDeferred([this] {
            return ctx_.Parent().Records().UserDataContainer().SoftReadOnly().RedrawStream();
        }),
        GameContextHudDeferred([this] {
            return ctx_.Parent().Records().UserDataContainer().CardReadOnly().CardDataChangedStream();
        })};
    // Both filters below copy this function, which holds just the module pointer, so it remains
    // usable after BindHud returns. The loaded flag is read at the time of each event.
    auto whileLoaded = [this] { return ctx_.Balance().LevelManager().IsLevelLoaded().Value(); };
    // Adds and removals become one signal without a payload. Events that arrive while the level is
    // not loaded are dropped and not replayed: if 12 workers are added before the flag turns true,
    // no signal comes from them, and the count has to be picked up by a read after loading.
    sources.workerEntitiesChanged = platform::reactive::Merge(
        ctx_.Field()
            .Field()
            .EntityAddStream()
            .Where([whileLoaded](const std::shared_ptr<field::Entity>& entity) {
                // The order of the conditions matters: the null test has to come before the entity
                // is dereferenced for the type check.
                return whileLoaded() && entity != nullptr && GameContextHudCountsForWorkers(*entity);
            })
            .AsUnitObservable(),
        ctx_.Field()
            .Field()
            .EntityRemoveStream()
            .Where([whileLoaded](const field::Field::Removal& removal) {
                // A removal is a pair whose first part is the entity; the same type rule as for
                // adds keeps the two directions in step.
                return whileLoaded() && removal.first != nullptr &&
                       GameContextHudCountsForWorkers(*removal.first);
            })
            .AsUnitObservable());

    // The optional is never empty here: a wheel service is required, and its three values are
    // returned on each call.
    sources.wheel = [this]() -> std::optional<GameHudMethods::WheelFacts> {
        const balance::WheelInfoService& wheel = ctx_.Balance().WheelInfoService();
        return GameHudMethods::WheelFacts{wheel.HasFree(), wheel.AdsCount(), wheel.MaxAdsCount()};
    };
    sources.wheelSlotsUpdated = ctx_.Balance().WheelInfoService().SlotDataUpdatedStream();

    sources.doubleIncome = [this] {
        const ads::INoAdsService& noAds = ctx_.Level().INoAdsService();
        const ads::IAdsDoubleIncomeService& doubleIncome = ctx_.Level().IAdsDoubleIncomeService();
        GameHudMethods::DoubleIncomeFacts facts;
        // Temporary ad removal also makes AreAdsDisabled true or may do so, hence the second test.
        // With disabled and temporary both true the result is false; with disabled true and
        // temporary false it is true.
        facts.hasPermanentNoAds = noAds.AreAdsDisabled() && !noAds.AreAdsDisabledTemporary();
        facts.isActive = doubleIncome.IsActiveNow();
        // While the temporary ad removal runs, the bar follows that period's own ratio; otherwise
        // it follows the ratio of the double income.
        facts.progress = noAds.AreAdsDisabledTemporary() ? doubleIncome.FillRationTemporaryNoAds()
                                                         : doubleIncome.FillRatio();
        return facts;
    };

    // The running offers, each a sidebar button: the mega promotions, the special and the standard
    // ones that have a HUD icon, the multi-content offer, then the gifts.
    sources.offers = [this] {
        // The list is built anew on each call, in the order of the blocks below, and is neither
        // sorted nor checked for duplicates here. An id reported by two of the sources would
        // appear twice.
        std::vector<GameHudMethods::HudOffer> offers;
        const state::SpecificConfigContainer& configs = ctx_.Parent().Records().SpecificConfigContainer();
        // An id without parameters gives an empty icon name, and the offer is still listed. The
        // name is returned as a copy, so no offer points into the configuration.
        const auto iconOf = [](const promotions::PromotionsParametersConfig& parameters,
                               const std::string& id) {
            const auto found = parameters.find(id);
            return found != parameters.end() ? found->second.IconName : std::string();
        };
        // Mega promotions keep their icon names in a table of their own with another value type
        // path, so the lookup is written out instead of going through iconOf. A missing entry
        // gives an empty name here too.
        for (const auto& [id, data] : ctx_.Promotions().MegaPromotionsController().ActiveMegaPromotions()) {
            const auto config = configs.MegaPromotions.find(id);
            offers.push_back({id, data.EndPromotionTimestamp,
                              config != configs.MegaPromotions.end() ? config->second.IconName : ""});
        }
        // The special offers look up their icons in the special parameters, the standard and
        // multi-content ones in the common parameters; an id sought in the wrong table would come
        // out with no icon.
        for (const auto& [id, data] :
             ctx_.Promotions().SpecialPromotionsController().SpecialPromotionToHudView()) {
            offers.push_back(
                {id, data.EndPromotionTimestamp, iconOf(configs.SpecialPromotionParameters(), id)});
        }
        for (const auto& [id, data] : ctx_.Promotions().PromotionsController().AllPromotionsToHudView()) {
            offers.push_back({id, data.EndPromotionTimestamp, iconOf(configs.PromotionParameters(), id)});
        }
        const promotions::PromotionMultiContentController& multiContent =
            ctx_.PromotionChains().PromotionMultiContentController();
        // Both tests are needed before the data is read: the promotion has to be active, and the
        // pointer to its data may be null. This block adds one offer at most.
        if (multiContent.IsPromotionActive()) {
            if (const promotions::MultiContentPromotionData::ReadOnly* data =
                    multiContent.PromotionDataReadOnly()) {
                offers.push_back({data->PromotionId(), data->EndTimestamp(),
                                  iconOf(configs.PromotionParameters(), data->PromotionId())});
            }
        }
        // Each gift is joined with its configuration by the enumeration. The end time comes from
        // the converted HUD entity, while the icon name comes straight from the configuration.
        for (const auto& gift :
             ctx_.Parent().Records().UserDataContainer().GiftData().ReadOnly().EnumerateGifts(
                 configs.GiftConfig)) {
            const userdata::GiftOfferData hud = gift.Gift.ToHudEntity(gift.Config);
            offers.push_back({gift.Id, hud.EndPromotionTimestamp, gift.Config.IconName});
        }
        return offers;
    };
    {
        // The streams lose their payload on the way into this list, because a listener needs no
        // more than the signal: the current offers come from calling sources.offers. A new kind of
        // offer needs both a block in that function and its streams here.
        promotions::MegaPromotionsController& mega = ctx_.Promotions().MegaPromotionsController();
        promotions::SpecialPromotionsController& special = ctx_.Promotions().SpecialPromotionsController();
        promotions::PromotionsController& standard = ctx_.Promotions().PromotionsController();
        sources.offersChanged.insert(
            sources.offersChanged.end(),
            {mega.MegaPromotionRewardsUpdated().AsUnitObservable(),
             mega.MegaPromotionClosed().AsUnitObservable(), mega.MegaPromotionActivated().AsUnitObservable(),
             special.SpecialPromotionRepeatPopup().AsUnitObservable(),
             special.SpecialPromotionActivated().AsUnitObservable(),
             special.SpecialPromotionClosed().AsUnitObservable(), standard.DataChanged(),
             standard.PromotionClosed().AsUnitObservable(), standard.PromotionActivated().AsUnitObservable(),
             ctx_.Promotions().PromotionsRuntimeMigrateService().AnyPromotionClosed().AsUnitObservable()});
        promotions::PromotionMultiContentController& multiContent =
            ctx_.PromotionChains().PromotionMultiContentController();
        sources.offersChanged.push_back(multiContent.PromotionActivated().AsUnitObservable());
        sources.offersChanged.push_back(multiContent.PromotionClosed().AsUnitObservable());
    }
    // The delayed-rewards offer and the ruby pass are built before the HUD.
    if (promotions::PromotionDelayedRewardsController* delayed =
            ctx_.DelayedAndRubyPromotions().FindPromotionDelayedRewardsController()) {
        // The controller's raw pointer is captured, so it must outlive the HUD's logic. Without a
        // controller the function stays unset, which differs from a set function that returns an
        // empty optional for an inactive offer.
        sources.delayedRewards =
            [delayed]() -> std::optional<ui::window::gamehud::GameHudMethods::Sources::DelayedRewardsFacts> {
            const auto& data = delayed->PromotionDataReadOnly();
            if (!data.IsActive) {
                return std::nullopt;
            }
            // One Unlocked pack is enough: with three packs of which one is Unlocked the result is
            // true. An empty list of packs gives false.
            const bool claimable = std::any_of(
                data.CurrentContentData.begin(), data.CurrentContentData.end(), [](const auto& pack) {
                    return pack.ContentState == promotions::DelayedRewardsPromotionContentState::Unlocked;
                });
            return ui::window::gamehud::GameHudMethods::Sources::DelayedRewardsFacts{
                data.IconName, data.EndPromotionTimestamp, data.IsPurchased, data.HasBeenViewed, claimable};
        };
        // The delayed-rewards offer and the ruby pass feed one common list, so a signal from it
        // does not tell which of the two changed; a listener has to read both.
        sources.delayedAndRubyChanged.push_back(delayed->PromotionActivated().AsUnitObservable());
        sources.delayedAndRubyChanged.push_back(delayed->PromotionPurchased());
        sources.delayedAndRubyChanged.push_back(delayed->PromotionClosed());
        sources.delayedAndRubyChanged.push_back(delayed->ContentUnlocked());
        sources.delayedAndRubyChanged.push_back(delayed->ContentClaimed().AsUnitObservable());
        // The offer counts as viewed once its popup has shown.
        sources.delayedAndRubyChanged.push_back(
            ctx_.Popups().PopupController().PopupShowStream().AsUnitObservable());
        // The popup streams are not filtered by popup here, so another popup showing or hiding
        // raises the signal as well. That costs a spare read of the facts and changes nothing in
        // them.
        sources.delayedAndRubyChanged.push_back(
            ctx_.Popups().PopupController().PopupHideStream().AsUnitObservable());
    }
    if (promotions::PromotionRubyController* ruby =
            ctx_.DelayedAndRubyPromotions().FindPromotionRubyController()) {
        // Follows the same pattern as the delayed rewards: unset without a controller, empty while
        // the pass is inactive, and read afresh from the controller on each call.
        sources.rubyPass =
            [ruby]() -> std::optional<ui::window::gamehud::GameHudMethods::Sources::RubyPassFacts> {
            if (!ruby->IsPromotionActive()) {
                return std::nullopt;
            }
            return ui::window::gamehud::GameHudMethods::Sources::RubyPassFacts{
                ruby->PromotionDataReadOnly().HasBeenViewed, ruby->HasClaimableContent()};
        };
        sources.delayedAndRubyChanged.push_back(ruby->PromotionActivated().AsUnitObservable());
        sources.delayedAndRubyChanged.push_back(ruby->PromotionPurchased());
        sources.delayedAndRubyChanged.push_back(ruby->PromotionClosed());
        sources.delayedAndRubyChanged.push_back(ruby->ContentClaimed().AsUnitObservable());
        sources.delayedAndRubyChanged.push_back(ruby->PromotionViewed());
        // The portal is bound later: its stream is taken when the HUD subscribes.
        sources.delayedAndRubyChanged.push_back(
            platform::reactive::Observable<platform::reactive::Unit>::Create(
                [this](platform::reactive::Observer<platform::reactive::Unit> observer) {
                    // Touching the portal here, inside the subscription, is what allows BindHud to
                    // run first. A subscription made before the portal is bound would reach for it
                    // too early.
                    return ctx_.Portal()
                        .PortalActivationLogic()
                        .NewLevelShowedStream()
                        .AsUnitObservable()
                        .Subscribe(std::move(observer));
                }));
    }
    // The chain offer is built before the HUD.
    {
        promotions::PromotionChainsController& chain = ctx_.PromotionChains().PromotionChainsController();
        // Although chain is a local reference, capturing it by reference binds to the controller
        // itself, so the function stays valid after this block ends, for as long as the controller
        // lives.
        sources.chainPromotion =
            [&chain]() -> std::optional<ui::window::gamehud::GameHudMethods::Sources::ChainPromotionFacts> {
            const promotions::ChainPromotionData::ReadOnly* data = chain.ChainData();
            // The data pointer may be null, so it is tested before the fields are read. Data that
            // is present but belongs to an inactive chain also gives an empty optional.
            if (data == nullptr || !chain.IsActive()) {
                return std::nullopt;
            }
            // The id and icon come from the chain's data, but the end time is asked of the
            // controller.
            return ui::window::gamehud::GameHudMethods::Sources::ChainPromotionFacts{
                data->PromotionId(), data->IconName(), chain.EndPromotionTime()};
        };
        sources.chainPromotionChanged.push_back(chain.ActivatedStream().AsUnitObservable());
        sources.chainPromotionChanged.push_back(chain.FinishedStream());
    }
    // The shop is optional. When it is absent both entries stay unset, so the value and its change
    // stream are either present together or missing together.
    if (meta::jettons::JettonsShopService* shop = ctx_.Jettons().FindJettonsShopService()) {
        sources.isJettonsShopUnlocked = [shop] { return shop->IsMechanicUnlocked().Value(); };
        sources.jettonsShopUnlockChanged = shop->IsMechanicUnlocked().AsUnitObservable();
    }
    sources.isMiniGameAvailable = [this] { return ctx_.MiniGames().MiniGameService().MiniGame() != nullptr; };
    sources.secondsToEventEnd = [this]() -> std::int64_t {
        // The event is looked up by the current id on each call, so a switch of events needs no
        // rebinding. An EndDate 60 ahead of the server time gives 60; no event info gives 0. The
        // difference is not clamped at 0 here.
        const auto info = ctx_.Parent().Events().EventInfoProvider()[events::EventsService::CurrentEventId()];
        return info ? info->EndDate - common::ServerTime::CurrentUtc() : std::int64_t{0};
    };
    sources.isAdventureAvailable = [this] {
        // The unlock service is looked up on each call rather than at binding, so one that appears
        // later is noticed. Until then the adventure counts as unavailable.
        const adventure::AdventureUnlockService* unlock = ctx_.Adventure().FindAdventureUnlockService();
        return unlock != nullptr && unlock->IsMechanicsAvailable();
    };
    if (meta::mail::MailService* mail = ctx_.Parent().Mail().FindMailService()) {
        // The letter count covers the viewable letters, read or not, and the flag tells whether
        // unread ones exist. The size is narrowed to 32 bits for the HUD's struct.
        sources.mail = [mail]() -> std::optional<GameHudMethods::MailFacts> {
            return GameHudMethods::MailFacts{static_cast<std::int32_t>(mail->ViewableLetters().size()),
                                             mail->HasNotReadLetters()};
        };
        sources.mailChanged = mail->MailReadStream().AsUnitObservable();
    }
    sources.piggyBankState = [this] { return ctx_.Drag().PiggyBankService().State().Value(); };
    // Skip(1) drops the first value a subscriber would receive, so the signal stands for later
    // states; the state at the start is read through piggyBankState.
    sources.piggyBankStateChanged = ctx_.Drag().PiggyBankService().State().Skip(1).AsUnitObservable();
    sources.secondPassed = ctx_.Parent().Platform().SecondTickerService().SecondPassedStream();
    sources.events = &ctx_.Parent().Events().EventsService();
    sources.eventVisits = [this] { return ctx_.Parent().Events().EventsService().Visits(); };
    sources.eventAvailabilityLevel = [this] {
        // Without an available event the level is 0, so a caller cannot tell that case from an
        // event configured with level 0.
        const std::optional<events::EventInfo> info =
            ctx_.Level().EventServiceHelper().GetAvailableEventConfig();
        return info ? info->AvailabilityLevel : 0;
    };

    // The cones bar: the line's view data as the HUD draws it, redrawn on the line's changes and
    // on each collected or dropped cone.
    sources.cones = [this]() -> std::optional<meta::cones::ConesProgressbarViewData> {
        // The service is tested before TryGetViewData is called, and the data is used only when
        // that call succeeds; either failure gives an empty optional, meaning there is no bar to
        // draw.
        const meta::cones::ConesUiService* cones = ctx_.Cones().FindConesUiService();
        meta::cones::ConesViewData data;
        if (cones == nullptr || !cones->TryGetViewData(data)) {
            return std::nullopt;
        }
        return data.ToProgressbarHUDData();
    };
    {
        // The rewards manager is required at binding, unlike the UI service above, which is looked
        // up on each call. The list replaces the entry as a whole, so further streams have to be
        // added inside the braces or after this assignment.
        const meta::cones::ConesRewardsManager& manager = ctx_.Cones().ConesRewardsManager();
        sources.conesChanged = {manager.Redraw(), manager.RewardsIssuedStream().AsUnitObservable(),
                                manager.LineActivated().AsUnitObservable(),
                                ctx_.Balance().ResourceGiver().ConesGivenStream().AsUnitObservable(),
                                ctx_.Cones().ConesSpawnService().SpawnStream().AsUnitObservable()};
    }
    // Built before the HUD's logic, because the sources carry a raw pointer to it. The module
    // keeps the ownership.
    markersNotificationsService_ = MarkersModule::Build(ctx_);
    sources.markers = markersNotificationsService_.get();
    if (meta::dailytasks::DailyTasksUnlockService* dailyTasks =
            ctx_.DailyTasks().FindDailyTasksUnlockService()) {
        // The service reports whether the mechanics are locked and the HUD asks whether they are
        // unlocked, hence the negation.
        sources.isDailyTasksUnlocked = [dailyTasks] { return !dailyTasks->IsMechanicsLocked(); };
        sources.dailyTasksUnlocked = dailyTasks->Unlocked();
    }
    // The badges are gathered when asked for, with the markers service dereferenced through the
    // member at that time, so the member must not be reset while the HUD's logic can still call
    // this.
    sources.offerBadges = [this] { return GatherOfferBadges(ctx_, *markersNotificationsService_); };
    // The sources are moved from here on, so entries set on them after this line would not reach
    // the HUD's logic.
    gameHudMethods_ = std::make_unique<GameHudMethods>(std::move(sources));
    if (meta::jettons::EventJettonsService* eventJettons = ctx_.Jettons().FindEventJettonsService()) {
        // The proxy is a part of the HUD's logic, so this has to follow its creation. The
        // subscription holds a plain reference to the proxy and must be ended before
        // gameHudMethods_ is replaced or destroyed.
        ui::window::gamehud::JettonsHudButtonProxy& proxy = gameHudMethods_->JettonsProxy();
        eventJettons->JettonsSpent()
            .Subscribe([&proxy](const platform::numeric::BigInteger& amount) {
                proxy.PlayGetJettonsAnimation(amount);
            })
            .AddTo(jettonsAnimation_);
    }
    sidebarsController_ = std::make_unique<ui::window::gamehud::SidebarsController>(
        ctx_.Parent().Records().GlobalUserDataContainer());
    ui::window::gamehud::GameHudInitializer::HudLogic hudLogic;
    // The initializer gets plain pointers to the logic and the sidebars; both remain owned by the
    // module.
    hudLogic.methods = gameHudMethods_.get();
    hudLogic.sidebars = sidebarsController_.get();
    // The explicit return type keeps this a reference to the configured icons. Without it the
    // lambda would return a copy of the whole collection.
    hudLogic.sidebarConfigs = [this]() -> const config::SidebarButtonConfigs& {
        return ctx_.Parent().Records().GlobalConfigContainer().IconsConfig().Icons;
    };
    // Comes last because it takes the finished logic and sidebars. The HUD interface and its
    // events are dereferenced here, so both must have been found by now.
    gameHudInitializer_ = std::make_unique<ui::window::gamehud::GameHudInitializer>(
        ctx_.Windows().WindowController(), *ctx_.Windows().FindGameHudInterface(),
        *ctx_.Windows().FindGameHudEvents(), std::move(hudLogic));
}

}  // namespace tobrins::startup
