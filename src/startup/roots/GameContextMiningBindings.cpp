/*
 * Builds the services for rewards, mystery barrels, mining, saving and level events.
 * BindRewardsAndMining creates them in dependency order, from the chest contents to the level
 * events service. Two helpers prepare the wiring: SaveTriggers collects streams for the save
 * service right away, while LevelHandlers stores lambdas that look services up when a level is
 * loaded or unloaded. Main mode and event mode put different classes behind the rock reward
 * provider and the activation request service, and the mode is read while they are built.
 */
#include "startup/roots/GameContext.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/RewardedAdsService.h"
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
#include "server/CampaignManager.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/ReloadService.h"
#include "state/AddressablesService.h"
#include "state/ConfigGroupProvider.h"
#include "state/EventConfigContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/PruvoSaveUserDataService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/activation/ActivationRequestService.h"
#include "ui/popup/activation/EventActivationRequestService.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/MechanicsData.h"

namespace tobrins::startup {

namespace {

// Reads the streams from the services at once, so the zone, field, downtime, wheel, reload and
// level services must exist before this is called. Streams with a payload are turned into unit
// streams, because the save service is told that something happened and not what.
state::PruvoSaveUserDataService::Triggers SaveTriggers(const GameContext& root) {
    namespace reactive = platform::reactive;
    state::PruvoSaveUserDataService::Triggers triggers;
    // Given by address, so the focus stream must live as long as the triggers are used.
    triggers.applicationFocus = &root.Parent().ApplicationEventsService().ApplicationFocus();
    // Two sources share one trigger: an unlocked zone and a filled gate fire it alike.
    triggers.zoneUnlocked = reactive::Merge(root.ZonesService().ZoneUnlocked().AsUnitObservable(),
                                            root.ZonesService().GateFilled());
    // One trigger covers removing, adding and moving. Merge does not join signals, so one removal
    // followed by one addition fires it twice.
    triggers.fieldChanged = reactive::Merge(root.Field().EntityRemoveStream().AsUnitObservable(),
                                            root.Field().EntityAddStream().AsUnitObservable(),
                                            root.Field().EntityMoveStream().AsUnitObservable());
    triggers.downtime = root.DowntimeService().DowntimeStream().AsUnitObservable();
    triggers.wheelRewarded = root.WheelInfoService().Rewarded().AsUnitObservable();
    triggers.beforeEventReload = root.Parent().ReloadService().BeforeEventReloadStream().AsUnitObservable();
    triggers.beforeWholeGameReload = root.Parent().ReloadService().BeforeWholeGameReloadStream();
    triggers.beforeLevelUnload = root.LevelManager().BeforeLevelUnloadStream().AsUnitObservable();
    return triggers;
}

// The lambdas go through root at the time of the call, so the services they name need not exist
// when the handlers are put together. Root is kept by reference and must outlive the handlers.
field::LevelEventsService::Handlers LevelHandlers(const GameContext& root) {
    field::LevelEventsService::Handlers handlers;
    handlers.zonesLevelLoaded = [&root] { root.ZonesService().LevelLoaded(); };
    handlers.environmentLevelLoaded = [&root] { root.EnvironmentOptimizations().LevelLoaded(); };
    handlers.pathfindingLevelLoaded = [&root] { root.PathfindingInfoService().OnLevelLoaded(); };
    handlers.cameraLevelLoaded = [&root] { root.CameraController().OnLevelLoaded(); };
    handlers.platformSpawnerLevelLoaded = [&root] { root.PlatformSpawner().OnLevelLoaded(); };
    handlers.miningLevelLoaded = [&root] { root.MiningService().OnLevelLoaded(); };
    handlers.shaftAutomateLevelLoaded = [&root] { root.ShaftAutomateService().OnLevelLoaded(); };
    handlers.cannonUiLevelLoaded = [&root] { root.CannonUiService().OnLevelLoaded(); };
    handlers.saveUserDataLevelLoaded = [&root] { root.PruvoSaveUserDataService().OnLevelLoaded(); };
    handlers.downtimeLevelLoaded = [&root] { root.DowntimeService().OnLevelLoaded(); };
    handlers.freeChestLevelLoaded = [&root] { root.FreeChestInfo().OnLevelLoaded(); };
    // From here on the handlers deal with leaving a level, apart from wizardBoostLevelLoaded. The
    // order of these assignments does not set the order of the calls; that is up to
    // LevelEventsService.
    handlers.environmentUnloadLevel = [&root] { root.EnvironmentOptimizations().UnloadLevel(); };
    handlers.zonesResetToDefault = [&root] { root.ZonesService().ResetToDefault(); };
    handlers.pathfindingLevelUnloaded = [&root] { root.PathfindingInfoService().LevelUnloaded(); };
    handlers.wizardBoostLevelLoaded = [&root] { root.WizardBoostService().OnLevelLoaded(); };
    handlers.wizardBoostBeforeLevelUnloaded = [&root] { root.WizardBoostService().OnBeforeLevelUnloaded(); };
    return handlers;
}

}  // namespace

// Must run after the shaft work, downtime and campaign services have been created, since they are
// passed as arguments here. Later blocks also use objects made by earlier ones, so moving a block
// up can hand over something that is not built yet.
void GameContext::BindRewardsAndMining() {
    chestContentInfoService_ = std::make_unique<balance::ChestContentInfoService>(
        ChestFormulaInfo(), MagicLevelInfoProvider(), Parent().UserDataContainer().Persistent(),
        Parent().UserDataContainer().Resource(), Parent().UserDataContainer().ChestHistory(),
        ScrollsInfoProvider(), Parent().SpecificConfigContainer().Chests,
        Parent().SpecificConfigContainer().Parameters,
        Parent().SpecificConfigContainer().ShaftBonusLevelMagicDustFormulas,
        Parent().IMechanicsDataProvider(), CardInfoProvider(), RandomCardsService(),
        [this]() -> const config::EventChestsConfig* {
            // Looked up on each call, so the service sees the config that the container holds at
            // that time. The raw pointer gives it no ownership.
            return Parent().EventConfigContainer().Chests().get();
        },
        Parent().EventsService(), EventChestFormulaInfo(), platform::device::RandomSource::Current());
    // Takes the chest content service, so it comes after it. The reload flag is passed as a
    // function, since a value read here could be out of date later.
    freeChestInfo_ = std::make_unique<balance::FreeChestInfo>(
        Parent().UserDataContainer().Shop(), Parent().SecondTickerService(),
        Parent().SpecificConfigContainer().Parameters, Parent().SpecificConfigContainer().Chests,
        Parent().SpecificConfigContainer().FreeChest, Parent().UserDataContainer().ChestHistory(),
        ChestContentInfoService(), FormulaEngine(), LevelManager().IsLevelLoaded(),
        [this] { return Parent().ReloadService().IsReloading(); });
    // This bundle and the next are filled by position and shared by the two branches below, so the
    // main and the event provider get the same configs and records.
    const balance::RewardFromRockInfoProvider::Configs rockConfigs{
        Parent().SpecificConfigContainer().RewardFromRockFill,
        Parent().SpecificConfigContainer().CoinRewardsFromRockFill,
        Parent().SpecificConfigContainer().Parameters};
    const balance::RewardFromRockInfoProvider::Records rockRecords{
        Parent().UserDataContainer().Persistent(), Parent().UserDataContainer().GenericHistoryData(),
        Parent().GlobalUserDataContainer().BalanceVersionData()};
    if (events::EventsService::IsMainMode()) {
        rewardFromRockInfoProvider_ = std::make_unique<balance::MainRewardFromRockFillInfoProvider>(
            rockConfigs, rockRecords, RewardFromRockFillFormulaInfo(), IAdsDoubleIncomeService(),
            ShaftWorkService(), ZonesService(), RareItemsInfoProvider(), HistoryWeightFormulaInfo());
    } else {
        // The event provider also gets the event's own rock config and the formula engine.
        // EventRewardFromRockFormulaInfo() is dereferenced, so it must not be null in event mode;
        // the main branch does not touch it.
        rewardFromRockInfoProvider_ = std::make_unique<balance::EventRewardFromRockInfoProvider>(
            rockConfigs, Parent().EventConfigContainer().RewardFromRockFill(),
            *EventRewardFromRockFormulaInfo(), rockRecords, IAdsDoubleIncomeService(), ShaftWorkService(),
            ZonesService(), RareItemsInfoProvider(), HistoryWeightFormulaInfo(), FormulaEngine());
    }
    rewardFromRockFiller_ = std::make_unique<field::RewardFromRockFiller>(RewardFromRockInfoProvider(),
                                                                          ChestContentInfoService());
    zoneIndexOverrider_ = std::make_unique<field::FormulaEngineZoneIndexOverrider>(FormulaEngine());
    // The filler is passed for two parameters in a row, so one object plays both roles. It and the
    // zone index overrider are dereferenced here and must be created first.
    entityFilled_ = std::make_unique<field::EntityFilled>(
        Field(), EntityStateChanged(), *rewardFromRockFiller_, *rewardFromRockFiller_,
        ChestContentInfoService(), *zoneIndexOverrider_, ZonesService());
    // The facts in workersOnFieldFacts_ are dereferenced here and not created in this method, so
    // they must be set before it runs. WorkerInfoProvider() appears twice because it fills two
    // parameters.
    mysteryBarrelInfo_ = std::make_unique<balance::MysteryBarrelInfo>(
        Parent().SpecificConfigContainer().MysteryBarrel, Parent().UserDataContainer().Persistent(),
        Parent().UserDataContainer().MysteryBarrelData(), *workersOnFieldFacts_, WorkerInfoProvider(),
        MysteryBarrelFormulaInfo(), UniversalRewardFormulaInfo(), ShaftWorkService(), WorkerInfoProvider(),
        Parent().GlobalConfigContainer(), Parent().GlobalUserDataContainer().Statistics(), CampaignManager(),
        Parent().CampaignsService(), Parent().FirebaseRemoteConfigContainer());
    // Takes the barrel info from the statement above, and the same barrel record of the user data
    // that the info was given.
    mysteryBarrelSpawner_ = std::make_unique<field::MysteryBarrelSpawner>(
        Parent().UserDataContainer().MysteryBarrelData(), BarrelSpawner(), CannonInfoProvider(),
        MysteryBarrelInfo(), DowntimeService(), Field(), TutorialService(), ZonesService(),
        RareItemsInfoProvider(), SpawnPositionProvider());
    // The sources are mostly lambdas, so the provider asks for the rotation, the variant and the
    // flags when it needs them. Copies taken here would keep the values from the time of binding.
    events::EventRewardConfigsProvider::Sources eventRewards;
    eventRewards.EventGlobalConfig = [this] {
        return Parent().AddressablesService().EventGlobalConfig().get();
    };
    eventRewards.CurrentRotationId = [this] { return Parent().EventsService().CurrentRotationID(); };
    eventRewards.Variant = [this] { return Parent().EventsService().Variant(); };
    eventRewards.UseRealRating = [this] { return Parent().EventsService().EventData().UseRealRating; };
    eventRewards.SwapCompassRewards = [this] {
        return Parent().EventsService().EventData().SwapCompassRewards;
    };
    eventRewards.WasMagicLevelLocked = [this] {
        return Parent().EventsService().EventData().WasMagicLevelLocked;
    };
    eventRewards.IsPlayerPlayedEvent = [this] { return Parent().EventsService().IsPlayerPlayedEvent(); };
    // WasMagicLevelLocked above comes from the event data, while this one reads the lock as it
    // stands at the moment of the call.
    eventRewards.IsMagicLevelLocked = [this] {
        return Parent().IMechanicsDataProvider().MechanicsData().ReadOnly().IsMagicLevelLocked().Value();
    };
    // The adventure map is not in the game yet, so its compasses are of no use: they are swapped.
    eventRewards.IsAdventureMechanicsUnlocked = [] { return false; };
    eventRewards.SwapConfig = [this] { return &Parent().GlobalConfigContainer().EventRewardsSwapConfig(); };
    eventRewards.ConfigGroups = &Parent().ConfigGroupProvider();
    eventRewardConfigsProvider_ =
        std::make_unique<events::EventRewardConfigsProvider>(std::move(eventRewards));
    eventsHistoryUtil_ = std::make_unique<events::EventsHistoryUtil>(
        Parent().EventsHistory(), EventRewardConfigsProvider(), Parent().EventsService(),
        Parent().IHardResourceProvider());
    // Both versions below get this lambda, so the next level index is worked out at the time of a
    // request. A number stored now would be out of date once the level changes.
    const auto nextLevelIndex = [this] { return LevelManager().NextLevelIndex(); };
    if (events::EventsService::IsMainMode()) {
        activationRequestService_ = std::make_unique<ui::popup::activation::ActivationRequestService>(
            Field(), EntityUiViewSpawner(), ZonesService(), nextLevelIndex, PopupController());
    } else {
        // Event mode adds the key resource, the persistent data and the reward configs to the
        // arguments it shares with main mode. EventRewardConfigsProvider() is taken here, so that
        // provider is built earlier.
        activationRequestService_ = std::make_unique<ui::popup::activation::EventActivationRequestService>(
            Field(), EntityUiViewSpawner(), ZonesService(), nextLevelIndex, PopupController(),
            Parent().IKeyResourceProvider(), Parent().UserDataContainer().Persistent(),
            EventRewardConfigsProvider());
    }
    // The last argument finds the view of a shaft when it is needed, because views are added and
    // removed while the service lives.
    shaftAutomationCardUpgradeNotificationService_ =
        std::make_unique<field::ShaftAutomationCardUpgradeNotificationService>(
            EntityStateChanged(), Field(), Parent().UserDataContainer(), Parent().UserDataContainer(),
            CardInfoProvider(), ShaftAutomationInfoCalculator(), [this](const field::Shaft& shaft) {
                return EntityUiViewSpawner().Get<field::IShaftUiView>(shaft);
            });
    rewardedAdService_ = std::make_unique<ads::RewardedAdsService>();
    // The view provider and the game data are created first because the mining service below
    // dereferences both. They are members, so they outlive this method along with the service.
    miningViewProvider_ = std::make_unique<field::view::GridMiningViewProvider>(EntityWorldViewSpawner());
    miningGameData_ = std::make_unique<field::MiningGameData>(
        Parent().SpecificConfigContainer().Parameters, Parent().SpecificConfigContainer().Cards,
        Parent().UserDataContainer().Persistent(), Parent().UserDataContainer(),
        Parent().GlobalUserDataContainer().GlobalResources());
    miningService_ = std::make_unique<field::MiningService>(
        Field(), LevelManager().IsLevelLoaded(), NeighbourInfoService(), EntityStateChanged(),
        *miningViewProvider_, DowntimeService(), TimeAccelerationService(), EntityDragService(),
        *miningGameData_, IAdsDoubleIncomeService(), IEntityHealthInfoProvider(), IEntityDamageInfoProvider(),
        ZonesService(), IRewardedAdService(), UpgradeCardService());
    // Hooks are calls from the save service back into the game: one writes the level into the user
    // data, the other gives the time spent in the event, in seconds.
    state::PruvoSaveUserDataService::Hooks saveHooks;
    saveHooks.writeLevelToUserData = [this] { LevelManager().WriteLevelToUserData(); };
    saveHooks.sessionTimeInEvent = [this] { return Parent().EventsService().SessionTimeInEvent_Seconds(); };
    // SaveTriggers reads its streams during this call, so the services it names must be ready by
    // now.
    saveUserDataService_ = std::make_unique<state::PruvoSaveUserDataService>(
        Parent().UserDataContainer(), Parent().GlobalUserDataContainer(), Parent().SpecificConfigContainer(),
        Parent().SessionPlayTimeMarks(), SaveTriggers(*this), std::move(saveHooks));
    // Built last, so the mining, save and free chest services that its handlers call exist before
    // it is given the entity streams. GlobalUserDataContainer() fills two separate parameters.
    levelEventsService_ = std::make_unique<field::LevelEventsService>(
        LevelManager().EntitiesLoadedStream(), LevelManager().EntitiesUnloadedStream(),
        Parent().GlobalConfigContainer(), Parent().GlobalUserDataContainer(),
        Parent().GlobalUserDataContainer(), Parent().IScheduler(), LevelHandlers(*this));
}

}  // namespace tobrins::startup
