/*
 * Builds the services behind rock rewards, chests, mystery barrels, mining, saving and level
 * events, and wires them to the rest of the game context. The binding method runs in dependency
 * order: what it has built is handed to later constructors, so moving a block up can make it ask
 * for a member that is still empty. Groups that must already exist are read directly, while
 * changing values and groups that may come later are reached through lambdas run on demand. Main
 * mode and event mode get different reward and activation classes behind the same base types.
 */
#include "startup/roots/game/MiningModule.h"

#include "ads/BaseRewardedAdsService.h"
#include "ads/IAdsAnalytics.h"
#include "ads/RewardedAdsService.h"
#include "adventure/AdventureUnlockService.h"
#include "analytics/marketing/MarketingEvents.h"
#include "balance/CardInfoProvider.h"
#include "balance/ChestContentInfoService.h"
#include "balance/ChestFormulaInfo.h"
#include "balance/EventChestFormulaInfo.h"
#include "balance/EventRewardFromRockFormulaInfo.h"
#include "balance/EventRewardFromRockInfoProvider.h"
#include "balance/FormulaEngine.h"
#include "balance/FreeChestInfo.h"
#include "balance/HistoryWeightFormulaInfo.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/MainRewardFromRockFillInfoProvider.h"
#include "balance/MysteryBarrelFormulaInfo.h"
#include "balance/MysteryBarrelInfo.h"
#include "balance/RandomCardsService.h"
#include "balance/RareItemsInfoProvider.h"
#include "balance/RewardFromRockFillFormulaInfo.h"
#include "balance/RewardFromRockInfoProvider.h"
#include "balance/ScrollsInfoProvider.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "balance/WheelInfoService.h"
#include "balance/WorkerInfoProvider.h"
#include "common/SecondTickerService.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventsHistoryUtil.h"
#include "events/EventsService.h"
#include "field/CannonUiService.h"
#include "field/EntityFilled.h"
#include "field/Field.h"
#include "field/FormulaEngineZoneIndexOverrider.h"
#include "field/LevelEventsService.h"
#include "field/LevelManager.h"
#include "field/MiningGameData.h"
#include "field/MiningService.h"
#include "field/MysteryBarrel.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/PathfindingInfoService.h"
#include "field/RewardFromRockFiller.h"
#include "field/ShaftAutomateService.h"
#include "field/ShaftAutomationCardUpgradeNotificationService.h"
#include "field/ShaftWorkService.h"
#include "field/WizardBoostService.h"
#include "field/WorkersOnFieldFacts.h"
#include "field/ZonesService.h"
#include "field/view/CameraController.h"
#include "field/view/EntityDragService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EnvironmentOptimizations.h"
#include "field/view/GridMiningViewProvider.h"
#include "field/view/PlatformSpawner.h"
#include "meta/downtime/DowntimeService.h"
#include "platform/device/RandomSource.h"
#include "platform/reactive/Merge.h"
#include "promotions/PromotionsController.h"
#include "promotions/SpecialPromotionsController.h"
#include "server/CampaignManager.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/game/AnalyticsEventsModule.h"
#include "startup/roots/game/OfferwallModule.h"
#include "startup/roots/project/AdsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/AddressablesService.h"
#include "state/ConfigGroupProvider.h"
#include "state/EventConfigContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/PruvoSaveUserDataService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialService.h"
#include "tutorial/runtime/TutorialActivityService.h"
#include "ui/popup/activation/ActivationRequestService.h"
#include "ui/popup/activation/EventActivationRequestService.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/MechanicsData.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tobrins::startup {

namespace {

// Collects the streams that prompt the saver to act. Apart from the promotions, the streams are
// fetched during this call, so the platform, reload, tutorial, field, level and balance groups
// must be bound first.
state::PruvoSaveUserDataService::Triggers SaveTriggers(const GameContext& root) {
    namespace reactive = platform::reactive;
    state::PruvoSaveUserDataService::Triggers triggers;
    // Held by address, unlike the other triggers, so the application events service has to outlive
    // whoever uses this struct.
    triggers.applicationFocus = &root.Parent().Platform().ApplicationEventsService().ApplicationFocus();
    // Tutorial and adventure checkpoints share one trigger, so the saver cannot tell which of the
    // two fired.
    triggers.checkpointActivated =
        reactive::Merge(root.Field().TutorialService().CheckPointActivation().AsUnitObservable(),
                        root.Tutorial().AdventureCheckPointActivation().AsObservable());
    // ZoneUnlocked is reduced to a bare signal so that it can be merged with GateFilled, which
    // goes in as it is. Either of them fires the trigger.
    triggers.zoneUnlocked = reactive::Merge(root.Field().ZonesService().ZoneUnlocked().AsUnitObservable(),
                                            root.Field().ZonesService().GateFilled());
    // Merge passes signals on one by one and does not combine them: two entities added and one
    // moved give three signals. The payload is dropped, so the receiver learns that the field
    // changed but not which entity did.
    triggers.fieldChanged = reactive::Merge(root.Field().Field().EntityRemoveStream().AsUnitObservable(),
                                            root.Field().Field().EntityAddStream().AsUnitObservable(),
                                            root.Field().Field().EntityMoveStream().AsUnitObservable());
    triggers.downtime = root.Level().DowntimeService().DowntimeStream().AsUnitObservable();
    triggers.wheelRewarded = root.Balance().WheelInfoService().Rewarded().AsUnitObservable();
    // The event reload, the whole game reload and the level unload stay in separate fields instead
    // of being merged, so the receiver can treat them differently.
    triggers.beforeEventReload =
        root.Parent().Reload().ReloadService().BeforeEventReloadStream().AsUnitObservable();
    triggers.beforeWholeGameReload = root.Parent().Reload().ReloadService().BeforeWholeGameReloadStream();
    triggers.beforeLevelUnload = root.Balance().LevelManager().BeforeLevelUnloadStream().AsUnitObservable();
    // The promotions are built after the saver; their streams are taken when it subscribes.
    triggers.promotionClosed =
        reactive::Observable<reactive::Unit>::Create([&root](reactive::Observer<reactive::Unit> observer) {
            // This body runs once per subscription, so a subscriber gets its own merge over both
            // promotion controllers, and disposing the returned subscription stops both sources.
            // The context is captured by reference and must still be alive when the subscription
            // is made.
            return reactive::Merge(
                       root.Promotions().PromotionsController().PromotionClosed().AsUnitObservable(),
                       root.Promotions()
                           .SpecialPromotionsController()
                           .SpecialPromotionClosed()
                           .AsUnitObservable())
                .Subscribe(std::move(observer));
        });
    return triggers;
}

// Gives the level events service its callbacks. They find their target through the context at the
// moment of the call, so the camera, presentation or offerwall services may be built after this
// function has run, as long as they exist when a level loads. The capture refers to the
// GameContext itself and not to the parameter, so it stays valid after the return while the
// context lives.
field::LevelEventsService::Handlers LevelHandlers(const GameContext& root) {
    field::LevelEventsService::Handlers handlers;
    // The handlers are named fields, so the order of these lines does not set the order of the
    // calls; that is up to LevelEventsService. A new handler needs a field there as well as a
    // lambda here.
    handlers.zonesLevelLoaded = [&root] { root.Field().ZonesService().LevelLoaded(); };
    handlers.tutorialActivityLevelLoaded = [&root] {
        root.Tutorial().TutorialActivityService().OnLevelLoaded();
    };
    handlers.environmentLevelLoaded = [&root] {
        root.Presentations().EnvironmentOptimizations().LevelLoaded();
    };
    handlers.pathfindingLevelLoaded = [&root] { root.Field().PathfindingInfoService().OnLevelLoaded(); };
    handlers.cameraLevelLoaded = [&root] { root.Camera().CameraController().OnLevelLoaded(); };
    handlers.platformSpawnerLevelLoaded = [&root] { root.EntityViews().PlatformSpawner().OnLevelLoaded(); };
    // Mining, saving and free chests lead back through the context to the module that owns this
    // binding. Its members must therefore still be held when a level finishes loading.
    handlers.miningLevelLoaded = [&root] { root.Mining().MiningService().OnLevelLoaded(); };
    handlers.shaftAutomateLevelLoaded = [&root] { root.Level().ShaftAutomateService().OnLevelLoaded(); };
    handlers.cannonUiLevelLoaded = [&root] { root.Level().CannonUiService().OnLevelLoaded(); };
    handlers.saveUserDataLevelLoaded = [&root] { root.Mining().PruvoSaveUserDataService().OnLevelLoaded(); };
    handlers.downtimeLevelLoaded = [&root] { root.Level().DowntimeService().OnLevelLoaded(); };
    handlers.freeChestLevelLoaded = [&root] { root.Mining().FreeChestInfo().OnLevelLoaded(); };
    handlers.offerwallStateLevelLoaded = [&root] { root.Offerwalls().OnLevelLoaded(); };
    // Environment, zones, pathfinding and the wizard boost also have a callback that undoes or
    // resets their level state. The other services are told about loading only, so whatever they
    // keep from the last level has to be replaced in their own OnLevelLoaded.
    handlers.environmentUnloadLevel = [&root] {
        root.Presentations().EnvironmentOptimizations().UnloadLevel();
    };
    handlers.zonesResetToDefault = [&root] { root.Field().ZonesService().ResetToDefault(); };
    handlers.pathfindingLevelUnloaded = [&root] { root.Field().PathfindingInfoService().LevelUnloaded(); };
    handlers.wizardBoostLevelLoaded = [&root] { root.Drag().WizardBoostService().OnLevelLoaded(); };
    // Separate from the plain unload callbacks because this one is meant for the moment before the
    // level goes, when its content can still be reached.
    handlers.wizardBoostBeforeLevelUnloaded = [&root] {
        root.Drag().WizardBoostService().OnBeforeLevelUnloaded();
    };
    return handlers;
}

// The player's mechanics record in the global records: which mechanics are still locked.
const userdata::MechanicsData::ReadOnly& MechanicsRecord(const GameContext& ctx) {
    // Looked up through the context on each call and returned by reference, so the caller sees the
    // current record and not a copy from binding time.
    return ctx.Parent().Records().IMechanicsDataProvider().MechanicsData().ReadOnly();
}

}  // namespace

// Only stores the context. The service members stay null until BindRewardsAndMining runs, so a
// GameContext can create its modules first and bind them afterwards.
MiningModule::MiningModule(GameContext& ctx) : ctx_(ctx) {}

// Defaulted here and not in the header because destroying the unique_ptr members needs the
// complete service types, which are included above.
MiningModule::~MiningModule() = default;

// Balance, field, level, entity views, drag, popups, ads, tutorial and the parent's groups are
// read while this runs, so they must be bound before it. Adventure, promotions, camera,
// presentations, offerwalls and analytics events are touched only inside lambdas and may follow
// later. Run it once: a second run would replace services that the others were built with.
void MiningModule::BindRewardsAndMining() {
    // Built first because free chests, the rock filler and EntityFilled below take it in their
    // constructors. The event chests config is passed as a function that returns a raw pointer, so
    // it is looked up when needed and ownership stays with the config container.
    chestContentInfoService_ = std::make_unique<balance::ChestContentInfoService>(
        ctx_.Balance().ChestFormulaInfo(), ctx_.Field().MagicLevelInfoProvider(),
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().UserDataContainer().Resource(),
        ctx_.Parent().Records().UserDataContainer().ChestHistory(), ctx_.Balance().ScrollsInfoProvider(),
        ctx_.Parent().Records().SpecificConfigContainer().Chests,
        ctx_.Parent().Records().SpecificConfigContainer().Parameters,
        ctx_.Parent().Records().SpecificConfigContainer().ShaftBonusLevelMagicDustFormulas,
        ctx_.Parent().Records().IMechanicsDataProvider(), ctx_.Field().CardInfoProvider(),
        ctx_.Balance().RandomCardsService(),
        [this]() -> const config::EventChestsConfig* {
            return ctx_.Parent().Records().EventConfigContainer().Chests().get();
        },
        ctx_.Parent().Events().EventsService(), ctx_.Balance().EventChestFormulaInfo(),
        platform::device::RandomSource::Current());
    // The reload state is a function because it changes after binding; a bool taken here would
    // keep the value of this moment.
    freeChestInfo_ = std::make_unique<balance::FreeChestInfo>(
        ctx_.Parent().Records().UserDataContainer().Shop(), ctx_.Parent().Platform().SecondTickerService(),
        ctx_.Parent().Records().SpecificConfigContainer().Parameters,
        ctx_.Parent().Records().SpecificConfigContainer().Chests,
        ctx_.Parent().Records().SpecificConfigContainer().FreeChest,
        ctx_.Parent().Records().UserDataContainer().ChestHistory(), ChestContentInfoService(),
        ctx_.Balance().FormulaEngine(), ctx_.Balance().LevelManager().IsLevelLoaded(),
        [this] { return ctx_.Parent().Reload().ReloadService().IsReloading(); });
    // Configs and records are bundled once so that both modes below start from the same sources.
    // Adding a source to a bundle reaches the main and the event provider together.
    const balance::RewardFromRockInfoProvider::Configs rockConfigs{
        ctx_.Parent().Records().SpecificConfigContainer().RewardFromRockFill,
        ctx_.Parent().Records().SpecificConfigContainer().CoinRewardsFromRockFill,
        ctx_.Parent().Records().SpecificConfigContainer().Parameters};
    const balance::RewardFromRockInfoProvider::Records rockRecords{
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().UserDataContainer().GenericHistoryData(),
        ctx_.Parent().Records().GlobalUserDataContainer().BalanceVersionData()};
    // The mode is read at binding time and the choice then holds for the life of the provider.
    // Code that uses the base type does not need to know which of the two it got.
    if (events::EventsService::IsMainMode()) {
        rewardFromRockInfoProvider_ = std::make_unique<balance::MainRewardFromRockFillInfoProvider>(
            rockConfigs, rockRecords, ctx_.Balance().RewardFromRockFillFormulaInfo(),
            ctx_.Level().IAdsDoubleIncomeService(), ctx_.Level().ShaftWorkService(),
            ctx_.Field().ZonesService(), ctx_.Field().RareItemsInfoProvider(),
            ctx_.Balance().HistoryWeightFormulaInfo());
    } else {
        // The event formula info is dereferenced here, so it must be present whenever the game is
        // not in main mode. The main branch does not touch it. The event provider also takes the
        // event's own rock config and the formula engine on top of the shared bundles.
        rewardFromRockInfoProvider_ = std::make_unique<balance::EventRewardFromRockInfoProvider>(
            rockConfigs, ctx_.Parent().Records().EventConfigContainer().RewardFromRockFill(),
            *ctx_.Balance().EventRewardFromRockFormulaInfo(), rockRecords,
            ctx_.Level().IAdsDoubleIncomeService(), ctx_.Level().ShaftWorkService(),
            ctx_.Field().ZonesService(), ctx_.Field().RareItemsInfoProvider(),
            ctx_.Balance().HistoryWeightFormulaInfo(), ctx_.Balance().FormulaEngine());
    }
    // Works on whichever reward provider was chosen above, so it has to come after the mode
    // branch.
    rewardFromRockFiller_ = std::make_unique<field::RewardFromRockFiller>(RewardFromRockInfoProvider(),
                                                                          ChestContentInfoService());
    // Shares the formula engine with the reward services, and exists here just to be handed to
    // EntityFilled.
    zoneIndexOverrider_ =
        std::make_unique<field::FormulaEngineZoneIndexOverrider>(ctx_.Balance().FormulaEngine());
    // The same filler object is passed for two parameters in a row, so EntityFilled uses it in two
    // roles. Both arguments must keep pointing to one object if the filler is ever replaced.
    entityFilled_ = std::make_unique<field::EntityFilled>(
        ctx_.Field().Field(), ctx_.Field().EntityStateChanged(), *rewardFromRockFiller_,
        *rewardFromRockFiller_, ChestContentInfoService(), *zoneIndexOverrider_, ctx_.Field().ZonesService());
    // The facts about workers on the field are dereferenced, so the field group must have created
    // them by now. WorkerInfoProvider appears twice on purpose of the signature: one object fills
    // two parameters.
    mysteryBarrelInfo_ = std::make_unique<balance::MysteryBarrelInfo>(
        ctx_.Parent().Records().SpecificConfigContainer().MysteryBarrel,
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().UserDataContainer().MysteryBarrelData(),
        *ctx_.Field().FindWorkersOnFieldFacts(), ctx_.Balance().WorkerInfoProvider(),
        ctx_.Balance().MysteryBarrelFormulaInfo(), ctx_.Balance().UniversalRewardFormulaInfo(),
        ctx_.Level().ShaftWorkService(), ctx_.Balance().WorkerInfoProvider(),
        ctx_.Parent().Records().GlobalConfigContainer(),
        ctx_.Parent().Records().GlobalUserDataContainer().Statistics(), ctx_.Level().CampaignManager(),
        ctx_.Parent().Records().CampaignsService(),
        ctx_.Parent().RemoteConfig().FirebaseRemoteConfigContainer());
    // Uses the same MysteryBarrelData record as MysteryBarrelInfo, so a change made to it by one
    // is visible to the other. It takes the info object itself too, which fixes the order of these
    // two blocks.
    mysteryBarrelSpawner_ = std::make_unique<field::MysteryBarrelSpawner>(
        ctx_.Parent().Records().UserDataContainer().MysteryBarrelData(), ctx_.Balance().BarrelSpawner(),
        ctx_.Balance().CannonInfoProvider(), MysteryBarrelInfo(), ctx_.Level().DowntimeService(),
        ctx_.Field().Field(), ctx_.Field().TutorialService(), ctx_.Field().ZonesService(),
        ctx_.Field().RareItemsInfoProvider(), ctx_.Balance().SpawnPositionProvider());
    // The reward configs provider gets its inputs as functions. Rotation, variant and event flags
    // can change while the scene is alive, and asking for them at each use avoids working with
    // values frozen at binding.
    events::EventRewardConfigsProvider::Sources eventRewards;
    // Returns a raw pointer without ownership; the addressables service keeps the config.
    eventRewards.EventGlobalConfig = [this] {
        return ctx_.Parent().Content().AddressablesService().EventGlobalConfig().get();
    };
    eventRewards.CurrentRotationId = [this] {
        return ctx_.Parent().Events().EventsService().CurrentRotationID();
    };
    eventRewards.Variant = [this] { return ctx_.Parent().Events().EventsService().Variant(); };
    eventRewards.UseRealRating = [this] {
        return ctx_.Parent().Events().EventsService().EventData().UseRealRating;
    };
    eventRewards.SwapCompassRewards = [this] {
        return ctx_.Parent().Events().EventsService().EventData().SwapCompassRewards;
    };
    // This flag comes from the event's data, while IsMagicLevelLocked below reads the player's
    // current record, so the two can differ. If the event data holds true and the record now says
    // unlocked, this returns true and the other false.
    eventRewards.WasMagicLevelLocked = [this] {
        return ctx_.Parent().Events().EventsService().EventData().WasMagicLevelLocked;
    };
    eventRewards.IsPlayerPlayedEvent = [this] {
        return ctx_.Parent().Events().EventsService().IsPlayerPlayedEvent();
    };
    eventRewards.IsMagicLevelLocked = [this] { return MechanicsRecord(ctx_).IsMagicLevelLocked().Value(); };
    // Compasses are of no use to a player without the adventure: they are swapped.
    eventRewards.IsAdventureMechanicsUnlocked = [this] {
        // The adventure service may be absent, and absence counts as locked. With a null pointer
        // the && stops at its left side and the result is false; with a service present its own
        // answer is returned.
        const adventure::AdventureUnlockService* unlock = ctx_.Adventure().FindAdventureUnlockService();
        return unlock != nullptr && unlock->IsMechanicsUnlocked();
    };
    // Returns the address of the container's own config object, so the container must outlive the
    // provider.
    eventRewards.SwapConfig = [this] {
        return &ctx_.Parent().Records().GlobalConfigContainer().EventRewardsSwapConfig();
    };
    // The one input given as a plain pointer and not a function, so it is fixed from here on.
    eventRewards.ConfigGroups = &ctx_.Parent().Records().ConfigGroupProvider();
    // The sources are moved out, so eventRewards must not be used after this statement.
    eventRewardConfigsProvider_ =
        std::make_unique<events::EventRewardConfigsProvider>(std::move(eventRewards));
    // Needs the reward configs provider from the block above, and is itself needed by the rewarded
    // ads callback further down.
    eventsHistoryUtil_ = std::make_unique<events::EventsHistoryUtil>(
        ctx_.Parent().Events().EventsHistory(), EventRewardConfigsProvider(),
        ctx_.Parent().Events().EventsService(), ctx_.Parent().Records().IHardResourceProvider());
    // Passed as a function so that the activation service asks for the index when it needs it.
    // After a level change it gets the new index without being rebuilt.
    const auto nextLevelIndex = [this] { return ctx_.Balance().LevelManager().NextLevelIndex(); };
    if (events::EventsService::IsMainMode()) {
        activationRequestService_ = std::make_unique<ui::popup::activation::ActivationRequestService>(
            ctx_.Field().Field(), ctx_.EntityViews().EntityUiViewSpawner(), ctx_.Field().ZonesService(),
            nextLevelIndex, ctx_.Popups().PopupController());
    } else {
        // The event version also takes the key resources, the persistent record and the event
        // reward configs, which is why this branch stands after EventRewardConfigsProvider. The
        // other arguments match the main version and should be kept in step with it.
        activationRequestService_ = std::make_unique<ui::popup::activation::EventActivationRequestService>(
            ctx_.Field().Field(), ctx_.EntityViews().EntityUiViewSpawner(), ctx_.Field().ZonesService(),
            nextLevelIndex, ctx_.Popups().PopupController(), ctx_.Parent().Records().IKeyResourceProvider(),
            ctx_.Parent().Records().UserDataContainer().Persistent(), EventRewardConfigsProvider());
    }
    // UserDataContainer is passed twice because one object fills two parameters. The shaft's view
    // is looked up by a function for the shaft at hand, since views come and go with the entities
    // on the field.
    shaftAutomationCardUpgradeNotificationService_ =
        std::make_unique<field::ShaftAutomationCardUpgradeNotificationService>(
            ctx_.Field().EntityStateChanged(), ctx_.Field().Field(),
            ctx_.Parent().Records().UserDataContainer(), ctx_.Parent().Records().UserDataContainer(),
            ctx_.Field().CardInfoProvider(), ctx_.Field().ShaftAutomationInfoCalculator(),
            [this](const field::Shaft& shaft) {
                return ctx_.EntityViews().EntityUiViewSpawner().Get<field::IShaftUiView>(shaft);
            });
    // The callback is installed in both modes; whether the ad counts for the running event is
    // decided inside the history call. It captures this module, so the module has to outlive the
    // use of the ads service.
    rewardedAdService_ = std::make_unique<ads::RewardedAdsService>(
        ctx_.Parent().Ads().BaseRewardedAdsService(), ctx_.Level().INoAdsService(),
        ctx_.Ads().IAdsAnalytics(), ctx_.Parent().Records().GlobalUserDataContainer().Statistics(),
        [this] { EventsHistoryUtil().IncrementAdCountIfKeyAndCrownsEvent(); });
    // Has no accessor of its own. The module keeps it alive for MiningService, which receives it
    // by dereference below.
    miningViewProvider_ =
        std::make_unique<field::view::GridMiningViewProvider>(ctx_.EntityViews().EntityWorldViewSpawner());
    miningGameData_ = std::make_unique<field::MiningGameData>(
        ctx_.Parent().Records().SpecificConfigContainer().Parameters,
        ctx_.Parent().Records().SpecificConfigContainer().Cards,
        ctx_.Parent().Records().UserDataContainer().Persistent(), ctx_.Parent().Records().UserDataContainer(),
        ctx_.Parent().Records().GlobalUserDataContainer().GlobalResources());
    // Comes after the view provider, the game data and the rewarded ads service because it takes
    // all three. Moving it above any of them would dereference an empty pointer or ask an accessor
    // for a missing service.
    miningService_ = std::make_unique<field::MiningService>(
        ctx_.Field().Field(), ctx_.Balance().LevelManager().IsLevelLoaded(),
        ctx_.Field().NeighbourInfoService(), ctx_.Field().EntityStateChanged(), *miningViewProvider_,
        ctx_.Level().DowntimeService(), ctx_.Field().TimeAccelerationService(),
        ctx_.Drag().EntityDragService(), *miningGameData_, ctx_.Level().IAdsDoubleIncomeService(),
        ctx_.Field().IEntityHealthInfoProvider(), ctx_.Field().IEntityDamageInfoProvider(),
        ctx_.Field().ZonesService(), IRewardedAdService(), ctx_.Field().UpgradeCardService());
    // The saver reaches the level and the event time through these hooks and so does not depend on
    // LevelManager or EventsService directly.
    state::PruvoSaveUserDataService::Hooks saveHooks;
    saveHooks.writeLevelToUserData = [this] { ctx_.Balance().LevelManager().WriteLevelToUserData(); };
    saveHooks.sessionTimeInEvent = [this] {
        return ctx_.Parent().Events().EventsService().SessionTimeInEvent_Seconds();
    };
    // The play-time marks; the marketing group is built after this service and goes before it.
    saveHooks.onTotalTimeInGameUpdate = [this](std::int64_t previous, std::int64_t current) {
        // The marketing group is looked up on each update. While it is absent the update is
        // dropped and not queued, so it does not receive earlier marks once it appears.
        if (analytics::marketing::MarketingEvents* marketing = ctx_.AnalyticsEvents().FindMarketingEvents()) {
            marketing->OnTotalTimeInGameUpdate(previous, current);
        }
    };
    // SaveTriggers runs as part of this call, so this is the point where its source groups must
    // exist. The hooks are moved in and saveHooks is spent afterwards.
    saveUserDataService_ = std::make_unique<state::PruvoSaveUserDataService>(
        ctx_.Parent().Records().UserDataContainer(), ctx_.Parent().Records().GlobalUserDataContainer(),
        ctx_.Parent().Records().SpecificConfigContainer(), ctx_.Parent().Platform().SessionPlayTimeMarks(),
        SaveTriggers(ctx_), std::move(saveHooks));
    // Built last because its callbacks reach the mining, free chest and saving services made
    // above. The global user data is passed for two parameters, again one object in two roles.
    levelEventsService_ = std::make_unique<field::LevelEventsService>(
        ctx_.Balance().LevelManager().EntitiesLoadedStream(),
        ctx_.Balance().LevelManager().EntitiesUnloadedStream(),
        ctx_.Parent().Records().GlobalConfigContainer(), ctx_.Parent().Records().GlobalUserDataContainer(),
        ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().Platform().IScheduler(),
        LevelHandlers(ctx_));
}

}  // namespace tobrins::startup
