#include "startup/roots/game/MiningModule.h"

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
#include "startup/roots/GameContext.h"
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

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tobrins::startup {

namespace {

state::PruvoSaveUserDataService::Triggers SaveTriggers(const GameContext& root) {
    namespace reactive = platform::reactive;
    state::PruvoSaveUserDataService::Triggers triggers;
    triggers.applicationFocus = &root.Parent().ApplicationEventsService().ApplicationFocus();
    triggers.zoneUnlocked = reactive::Merge(root.Field().ZonesService().ZoneUnlocked().AsUnitObservable(),
                                            root.Field().ZonesService().GateFilled());
    triggers.fieldChanged = reactive::Merge(root.Field().Field().EntityRemoveStream().AsUnitObservable(),
                                            root.Field().Field().EntityAddStream().AsUnitObservable(),
                                            root.Field().Field().EntityMoveStream().AsUnitObservable());
    triggers.downtime = root.Level().DowntimeService().DowntimeStream().AsUnitObservable();
    triggers.wheelRewarded = root.Balance().WheelInfoService().Rewarded().AsUnitObservable();
    triggers.beforeEventReload = root.Parent().ReloadService().BeforeEventReloadStream().AsUnitObservable();
    triggers.beforeWholeGameReload = root.Parent().ReloadService().BeforeWholeGameReloadStream();
    triggers.beforeLevelUnload = root.Balance().LevelManager().BeforeLevelUnloadStream().AsUnitObservable();
    return triggers;
}

field::LevelEventsService::Handlers LevelHandlers(const GameContext& root) {
    field::LevelEventsService::Handlers handlers;
    handlers.zonesLevelLoaded = [&root] { root.Field().ZonesService().LevelLoaded(); };
    handlers.environmentLevelLoaded = [&root] {
        root.Presentations().EnvironmentOptimizations().LevelLoaded();
    };
    handlers.pathfindingLevelLoaded = [&root] { root.Field().PathfindingInfoService().OnLevelLoaded(); };
    handlers.cameraLevelLoaded = [&root] { root.Camera().CameraController().OnLevelLoaded(); };
    handlers.platformSpawnerLevelLoaded = [&root] { root.EntityViews().PlatformSpawner().OnLevelLoaded(); };
    handlers.miningLevelLoaded = [&root] { root.Mining().MiningService().OnLevelLoaded(); };
    handlers.shaftAutomateLevelLoaded = [&root] { root.Level().ShaftAutomateService().OnLevelLoaded(); };
    handlers.cannonUiLevelLoaded = [&root] { root.Level().CannonUiService().OnLevelLoaded(); };
    handlers.saveUserDataLevelLoaded = [&root] { root.Mining().PruvoSaveUserDataService().OnLevelLoaded(); };
    handlers.downtimeLevelLoaded = [&root] { root.Level().DowntimeService().OnLevelLoaded(); };
    handlers.freeChestLevelLoaded = [&root] { root.Mining().FreeChestInfo().OnLevelLoaded(); };
    handlers.environmentUnloadLevel = [&root] {
        root.Presentations().EnvironmentOptimizations().UnloadLevel();
    };
    handlers.zonesResetToDefault = [&root] { root.Field().ZonesService().ResetToDefault(); };
    handlers.pathfindingLevelUnloaded = [&root] { root.Field().PathfindingInfoService().LevelUnloaded(); };
    handlers.wizardBoostLevelLoaded = [&root] { root.Drag().WizardBoostService().OnLevelLoaded(); };
    handlers.wizardBoostBeforeLevelUnloaded = [&root] {
        root.Drag().WizardBoostService().OnBeforeLevelUnloaded();
    };
    return handlers;
}

}  // namespace

MiningModule::MiningModule(GameContext& ctx) : ctx_(ctx) {}

MiningModule::~MiningModule() = default;

void MiningModule::BindRewardsAndMining() {
    chestContentInfoService_ = std::make_unique<balance::ChestContentInfoService>(
        ctx_.Balance().ChestFormulaInfo(), ctx_.Field().MagicLevelInfoProvider(),
        ctx_.Parent().UserDataContainer().Persistent(), ctx_.Parent().UserDataContainer().Resource(),
        ctx_.Parent().UserDataContainer().ChestHistory(), ctx_.Balance().ScrollsInfoProvider(),
        ctx_.Parent().SpecificConfigContainer().Chests, ctx_.Parent().SpecificConfigContainer().Parameters,
        ctx_.Parent().SpecificConfigContainer().ShaftBonusLevelMagicDustFormulas,
        ctx_.Parent().IMechanicsDataProvider(), ctx_.Field().CardInfoProvider(),
        ctx_.Balance().RandomCardsService(),
        [this]() -> const config::EventChestsConfig* {
            return ctx_.Parent().EventConfigContainer().Chests().get();
        },
        ctx_.Parent().EventsService(), ctx_.Balance().EventChestFormulaInfo(),
        platform::device::RandomSource::Current());
    freeChestInfo_ = std::make_unique<balance::FreeChestInfo>(
        ctx_.Parent().UserDataContainer().Shop(), ctx_.Parent().SecondTickerService(),
        ctx_.Parent().SpecificConfigContainer().Parameters, ctx_.Parent().SpecificConfigContainer().Chests,
        ctx_.Parent().SpecificConfigContainer().FreeChest, ctx_.Parent().UserDataContainer().ChestHistory(),
        ChestContentInfoService(), ctx_.Balance().FormulaEngine(),
        ctx_.Balance().LevelManager().IsLevelLoaded(),
        [this] { return ctx_.Parent().ReloadService().IsReloading(); });
    const balance::RewardFromRockInfoProvider::Configs rockConfigs{
        ctx_.Parent().SpecificConfigContainer().RewardFromRockFill,
        ctx_.Parent().SpecificConfigContainer().CoinRewardsFromRockFill,
        ctx_.Parent().SpecificConfigContainer().Parameters};
    const balance::RewardFromRockInfoProvider::Records rockRecords{
        ctx_.Parent().UserDataContainer().Persistent(),
        ctx_.Parent().UserDataContainer().GenericHistoryData(),
        ctx_.Parent().GlobalUserDataContainer().BalanceVersionData()};
    if (events::EventsService::IsMainMode()) {
        rewardFromRockInfoProvider_ = std::make_unique<balance::MainRewardFromRockFillInfoProvider>(
            rockConfigs, rockRecords, ctx_.Balance().RewardFromRockFillFormulaInfo(),
            ctx_.Level().IAdsDoubleIncomeService(), ctx_.Level().ShaftWorkService(),
            ctx_.Field().ZonesService(), ctx_.Field().RareItemsInfoProvider(),
            ctx_.Balance().HistoryWeightFormulaInfo());
    } else {
        rewardFromRockInfoProvider_ = std::make_unique<balance::EventRewardFromRockInfoProvider>(
            rockConfigs, ctx_.Parent().EventConfigContainer().RewardFromRockFill(),
            *ctx_.Balance().EventRewardFromRockFormulaInfo(), rockRecords,
            ctx_.Level().IAdsDoubleIncomeService(), ctx_.Level().ShaftWorkService(),
            ctx_.Field().ZonesService(), ctx_.Field().RareItemsInfoProvider(),
            ctx_.Balance().HistoryWeightFormulaInfo(), ctx_.Balance().FormulaEngine());
    }
    rewardFromRockFiller_ = std::make_unique<field::RewardFromRockFiller>(RewardFromRockInfoProvider(),
                                                                          ChestContentInfoService());
    zoneIndexOverrider_ =
        std::make_unique<field::FormulaEngineZoneIndexOverrider>(ctx_.Balance().FormulaEngine());
    entityFilled_ = std::make_unique<field::EntityFilled>(
        ctx_.Field().Field(), ctx_.Field().EntityStateChanged(), *rewardFromRockFiller_,
        *rewardFromRockFiller_, ChestContentInfoService(), *zoneIndexOverrider_, ctx_.Field().ZonesService());
    mysteryBarrelInfo_ = std::make_unique<balance::MysteryBarrelInfo>(
        ctx_.Parent().SpecificConfigContainer().MysteryBarrel, ctx_.Parent().UserDataContainer().Persistent(),
        ctx_.Parent().UserDataContainer().MysteryBarrelData(), *ctx_.Field().FindWorkersOnFieldFacts(),
        ctx_.Balance().WorkerInfoProvider(), ctx_.Balance().MysteryBarrelFormulaInfo(),
        ctx_.Balance().UniversalRewardFormulaInfo(), ctx_.Level().ShaftWorkService(),
        ctx_.Balance().WorkerInfoProvider(), ctx_.Parent().GlobalConfigContainer(),
        ctx_.Parent().GlobalUserDataContainer().Statistics(), ctx_.Level().CampaignManager(),
        ctx_.Parent().CampaignsService(), ctx_.Parent().FirebaseRemoteConfigContainer());
    mysteryBarrelSpawner_ = std::make_unique<field::MysteryBarrelSpawner>(
        ctx_.Parent().UserDataContainer().MysteryBarrelData(), ctx_.Balance().BarrelSpawner(),
        ctx_.Balance().CannonInfoProvider(), MysteryBarrelInfo(), ctx_.Level().DowntimeService(),
        ctx_.Field().Field(), ctx_.Field().TutorialService(), ctx_.Field().ZonesService(),
        ctx_.Field().RareItemsInfoProvider(), ctx_.Balance().SpawnPositionProvider());
    events::EventRewardConfigsProvider::Sources eventRewards;
    eventRewards.EventGlobalConfig = [this] {
        return ctx_.Parent().AddressablesService().EventGlobalConfig().get();
    };
    eventRewards.CurrentRotationId = [this] { return ctx_.Parent().EventsService().CurrentRotationID(); };
    eventRewards.Variant = [this] { return ctx_.Parent().EventsService().Variant(); };
    eventRewards.UseRealRating = [this] { return ctx_.Parent().EventsService().EventData().UseRealRating; };
    eventRewards.SwapCompassRewards = [this] {
        return ctx_.Parent().EventsService().EventData().SwapCompassRewards;
    };
    eventRewards.WasMagicLevelLocked = [this] {
        return ctx_.Parent().EventsService().EventData().WasMagicLevelLocked;
    };
    eventRewards.IsPlayerPlayedEvent = [this] { return ctx_.Parent().EventsService().IsPlayerPlayedEvent(); };
    eventRewards.IsMagicLevelLocked = [this] {
        return ctx_.Parent().IMechanicsDataProvider().MechanicsData().ReadOnly().IsMagicLevelLocked().Value();
    };
    // The adventure map is not in the game yet, so its compasses are of no use: they are swapped.
    eventRewards.IsAdventureMechanicsUnlocked = [] { return false; };
    eventRewards.SwapConfig = [this] {
        return &ctx_.Parent().GlobalConfigContainer().EventRewardsSwapConfig();
    };
    eventRewards.ConfigGroups = &ctx_.Parent().ConfigGroupProvider();
    eventRewardConfigsProvider_ =
        std::make_unique<events::EventRewardConfigsProvider>(std::move(eventRewards));
    eventsHistoryUtil_ = std::make_unique<events::EventsHistoryUtil>(
        ctx_.Parent().EventsHistory(), EventRewardConfigsProvider(), ctx_.Parent().EventsService(),
        ctx_.Parent().IHardResourceProvider());
    const auto nextLevelIndex = [this] { return ctx_.Balance().LevelManager().NextLevelIndex(); };
    if (events::EventsService::IsMainMode()) {
        activationRequestService_ = std::make_unique<ui::popup::activation::ActivationRequestService>(
            ctx_.Field().Field(), ctx_.EntityViews().EntityUiViewSpawner(), ctx_.Field().ZonesService(),
            nextLevelIndex, ctx_.Popups().PopupController());
    } else {
        activationRequestService_ = std::make_unique<ui::popup::activation::EventActivationRequestService>(
            ctx_.Field().Field(), ctx_.EntityViews().EntityUiViewSpawner(), ctx_.Field().ZonesService(),
            nextLevelIndex, ctx_.Popups().PopupController(), ctx_.Parent().IKeyResourceProvider(),
            ctx_.Parent().UserDataContainer().Persistent(), EventRewardConfigsProvider());
    }
    shaftAutomationCardUpgradeNotificationService_ =
        std::make_unique<field::ShaftAutomationCardUpgradeNotificationService>(
            ctx_.Field().EntityStateChanged(), ctx_.Field().Field(), ctx_.Parent().UserDataContainer(),
            ctx_.Parent().UserDataContainer(), ctx_.Field().CardInfoProvider(),
            ctx_.Field().ShaftAutomationInfoCalculator(), [this](const field::Shaft& shaft) {
                return ctx_.EntityViews().EntityUiViewSpawner().Get<field::IShaftUiView>(shaft);
            });
    rewardedAdService_ = std::make_unique<ads::RewardedAdsService>();
    miningViewProvider_ =
        std::make_unique<field::view::GridMiningViewProvider>(ctx_.EntityViews().EntityWorldViewSpawner());
    miningGameData_ = std::make_unique<field::MiningGameData>(
        ctx_.Parent().SpecificConfigContainer().Parameters, ctx_.Parent().SpecificConfigContainer().Cards,
        ctx_.Parent().UserDataContainer().Persistent(), ctx_.Parent().UserDataContainer(),
        ctx_.Parent().GlobalUserDataContainer().GlobalResources());
    miningService_ = std::make_unique<field::MiningService>(
        ctx_.Field().Field(), ctx_.Balance().LevelManager().IsLevelLoaded(),
        ctx_.Field().NeighbourInfoService(), ctx_.Field().EntityStateChanged(), *miningViewProvider_,
        ctx_.Level().DowntimeService(), ctx_.Field().TimeAccelerationService(),
        ctx_.Drag().EntityDragService(), *miningGameData_, ctx_.Level().IAdsDoubleIncomeService(),
        ctx_.Field().IEntityHealthInfoProvider(), ctx_.Field().IEntityDamageInfoProvider(),
        ctx_.Field().ZonesService(), IRewardedAdService(), ctx_.Field().UpgradeCardService());
    state::PruvoSaveUserDataService::Hooks saveHooks;
    saveHooks.writeLevelToUserData = [this] { ctx_.Balance().LevelManager().WriteLevelToUserData(); };
    saveHooks.sessionTimeInEvent = [this] {
        return ctx_.Parent().EventsService().SessionTimeInEvent_Seconds();
    };
    saveUserDataService_ = std::make_unique<state::PruvoSaveUserDataService>(
        ctx_.Parent().UserDataContainer(), ctx_.Parent().GlobalUserDataContainer(),
        ctx_.Parent().SpecificConfigContainer(), ctx_.Parent().SessionPlayTimeMarks(), SaveTriggers(ctx_),
        std::move(saveHooks));
    levelEventsService_ = std::make_unique<field::LevelEventsService>(
        ctx_.Balance().LevelManager().EntitiesLoadedStream(),
        ctx_.Balance().LevelManager().EntitiesUnloadedStream(), ctx_.Parent().GlobalConfigContainer(),
        ctx_.Parent().GlobalUserDataContainer(), ctx_.Parent().GlobalUserDataContainer(),
        ctx_.Parent().IScheduler(), LevelHandlers(ctx_));
}

}  // namespace tobrins::startup
