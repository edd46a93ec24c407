#include "startup/roots/GameContext.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "balance/EventAdsDoubledIncomeService.h"
#include "balance/EventLocaleInfo.h"
#include "balance/EventRewardFromRockInfoProvider.h"
#include "balance/MainAdsDoubledIncomeService.h"
#include "balance/MainLocaleInfo.h"
#include "balance/MainRewardFromRockFillInfoProvider.h"
#include "events/EventsService.h"
#include "field/LevelState.h"
#include "field/MysteryBarrel.h"
#include "field/Worker.h"
#include "platform/engine/Application.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Merge.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "startup/roots/TeardownSequence.h"
#include "ui/popup/ActivationRequestService.h"
#include "ui/popup/EventActivationRequestService.h"

namespace tobrins::startup {

namespace task = platform::task;

namespace {

const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("GameContext");
    return log;
}

GameContext*& CurrentRoot() {
    static GameContext* root = nullptr;
    return root;
}

}  // namespace

GameContext::~GameContext() {
    startRoutine_ = {};
    if (CurrentRoot() == this) {
        CurrentRoot() = nullptr;
    }
}

GameContext* GameContext::Instance() {
    return CurrentRoot();
}

ProjectContext& GameContext::Parent() const {
    if (parent_ == nullptr) {
        throw std::logic_error("the game scene's root is not linked to a global root");
    }
    return *parent_;
}

startup::GameInfoLogger& GameContext::GameInfoLogger() const {
    return Scene(gameInfoLogger_, "GameInfoLogger");
}

void GameContext::Start() {
    startRoutine_ = StartRoutine();
}

task::Task<> GameContext::StartRoutine() {
    BuildStartSequence();
    try {
        co_await startSequence_->Run();
    } catch (...) {
        // The step and its failure are in the log already.
        if (settings_.ExitCodeOnFailure.has_value()) {
            Log().Error("The game scene could not start; the game quits");
            platform::engine::Application::Quit(*settings_.ExitCodeOnFailure);
        }
    }
}

void GameContext::BuildStartSequence() {
    startSequence_ = std::make_unique<StartupSequence>("GameContext");
    startSequence_->Call("Link", [this] { Link(); })
        .Call("InitializeBindings", [this] { InitializeBindings(); })
        .Call("ReloadService.SetLateDependencies",
              [this] {
                  ReloadService().SetLateDependencies(levelManager_.get());
                  lateDependenciesSet_ = true;
              })
        .Call("PlayerProgressIssueDebuggingService.SetLateDependencies",
              [this] {
                  PlayerProgressIssueDebuggingService().SetLateDependencies(
                      PruvoSaveUserDataService().ForceSaveAllTrigger());
              })
        .Await("AddressablesService.LoadBundles",
               [this] { return StartupSequence::Outliving(AddressablesService().LoadBundles()); })
        .Call("EntityDamageAndHealthInfoProvider.Initialize",
              [this] { EntityDamageAndHealthInfoProvider().Initialize(); })
        .Call("GameInfoLogger.Initialize", [this] { GameInfoLogger().Initialize(); })
        .Call("FreeChestInfo.Initialize", [this] { FreeChestInfo().Initialize(); })
        .Call("ShaftAutomateService.Initialize", [this] { ShaftAutomateService().Initialize(); })
        .Call("IActivationRequestService.Initialize", [this] { IActivationRequestService().Initialize(); })
        .Call("ShaftLevelUpService.Initialize", [this] { ShaftLevelUpService().Initialize(); })
        .Call("WheelInfoService.Initialize", [this] { WheelInfoService().Initialize(); })
        .Call("DailyJettonsInfoService.Initialize", [this] { DailyJettonsInfoService().Initialize(); })
        .Call("PathfindingInfoService.Initialize", [this] { PathfindingInfoService().Initialize(); })
        .Call("PathfindingUnlockService.Initialize", [this] { PathfindingUnlockService().Initialize(); })
        .Call("PruvoSaveUserDataService.Initialize", [this] { PruvoSaveUserDataService().Initialize(); })
        .Call("ZonesService.Initialize", [this] { ZonesService().Initialize(); })
        .Call("LevelEventsService.Initialize", [this] { LevelEventsService().Initialize(); })
        .Call("CannonUiService.Initialize", [this] { CannonUiService().Initialize(); })
        .Call("BaseTransition.Initialize", [this] { BaseTransition().Initialize(); })
        .Call("EntityFilled.Initialize", [this] { EntityFilled().Initialize(); })
        .Call("FreeTimeAccelerationInfo.Initialize", [this] { FreeTimeAccelerationInfo().Initialize(); })
        .Call("FreeWorkerSpawner.Initialize", [this] { FreeWorkerSpawner().Initialize(); })
        .Call("ProgressHistoryService.Initialize", [this] { ProgressHistoryService().Initialize(); })
        .Call("GemsInfoProvider.Initialize", [this] { GemsInfoProvider().Initialize(); })
        .Call("WizardSpawner.Initialize", [this] { WizardSpawner().Initialize(); })
        .Call("ShaftWorkService.Initialize", [this] { ShaftWorkService().Initialize(); })
        .Call("MiningService.Initialize", [this] { MiningService().Initialize(); })
        .Await("LevelManager.Initialize", [this] { return LoadLevel(); })
        .Call("MysteryBarrelInfo.Initialize", [this] { MysteryBarrelInfo().Initialize(); })
        .Call("MysteryBarrelSpawner.Initialize", [this] { MysteryBarrelSpawner().Initialize(); })
        .Call("ShaftAutomationCardUpgradeNotificationService.Initialize",
              [this] { ShaftAutomationCardUpgradeNotificationService().Initialize(); })
        .Await("Next frame", [this] { return task::NextFrame(GetCancellationTokenOnDestroy()); })
        .Call("OnGameInitialized", [this] { OnGameInitialized(); })
        .Call("Start ticking", [this] { isInitialized_ = true; });
}

void GameContext::Link() {
    parent_ = ProjectContext::Instance();
    CurrentRoot() = this;
    if (parent_ == nullptr) {
        throw std::logic_error("there is no global root to link the game scene to");
    }
}

void GameContext::InitializeBindings() {
    if (gameInfoLogger_ != nullptr) {
        throw std::logic_error("the scene services are built once");
    }
    startup::GameInfoLogger::SceneFacts facts;
    facts.LastVisitTimeUtc = [this] {
        return UserDataContainer().Persistent().ReadOnly().LastVisitTimeUtc();
    };
    facts.CurrentEventId = [] { return events::EventsService::CurrentEventId(); };
    facts.CurrentEventType = [this] {
        return static_cast<std::int32_t>(AddressablesService().CurrentEventType());
    };
    facts.Level = [this] { return UserDataContainer().Persistent().ReadOnly().Level(); };
    facts.Soft = [this] { return UserDataContainer().SoftReadOnly().Value(); };
    facts.Elixir = [this] { return UserDataContainer().ElixirReadOnly().Value(); };
    facts.Crowns = [this] { return GlobalUserDataContainer().CrownResource().ReadOnly().Value(); };
    facts.MainBalance = [this] { return GlobalUserDataContainer().GetCurrentCoreBalanceVersion(); };
    facts.EventBalance = [this] { return GlobalUserDataContainer().GetCurrentEventBalanceVersion(); };
    facts.IsLevelLoaded = [this] { return LevelManager().IsLevelLoaded().Value(); };
    facts.Workers = [this] { return static_cast<std::int32_t>(Field().GetAll<field::Worker>().size()); };
    facts.MysteryBarrels = [this] {
        return static_cast<std::int32_t>(Field().GetAll<field::MysteryBarrel>().size());
    };
    facts.BoughtWorkersCount = [this]() -> std::optional<std::int32_t> {
        const std::shared_ptr<field::LevelState>& state = LevelStateProvider().LevelState();
        if (state == nullptr) {
            return std::nullopt;
        }
        return state->BoughtWorkersCount;
    };
    popupController_ = std::make_unique<ui::popup::PopupController>();
    portalRewardsService_ = std::make_unique<meta::rewards::PortalRewardsService>(
        SpecificConfigContainer().PortalReward, SpecificConfigContainer().Parameters,
        UserDataContainer().Persistent(), UserDataContainer());
    if (events::EventsService::IsMainMode()) {
        localeInfo_ = std::make_unique<balance::MainLocaleInfo>();
    } else {
        localeInfo_ = std::make_unique<balance::EventLocaleInfo>();
    }
    entityStateChanged_ = std::make_unique<field::EntityStateChanged>();
    levelStateChanged_ = std::make_unique<field::LevelStateChanged>();
    tutorialService_ = std::make_unique<tutorial::TutorialService>();
    cardInfoProvider_ = std::make_unique<balance::CardInfoProvider>(
        UserDataContainer().Resource(), IMechanicsDataProvider(), SpecificConfigContainer().Cards,
        SpecificConfigContainer().CardsUpgradeCosts, SpecificConfigContainer().CardsUpgradeRewards);
    upgradeCardService_ = std::make_unique<meta::cards::UpgradeCardService>();
    damageBoosterInfoProvider_ = std::make_unique<balance::EntityDamageBoosterInfoProvider>(
        SpecificConfigContainer().Cards, UserDataContainer().Resource(), CardInfoProvider());
    shaftAutomationInfoCalculator_ = std::make_unique<field::ShaftAutomationInfoCalculator>(
        SpecificConfigContainer().ShaftAutomateRequirements, UserDataContainer().Persistent(),
        UserDataContainer(), CardInfoProvider(), IMechanicsDataProvider());
    dailyJettonsInfoService_ = std::make_unique<balance::DailyJettonsInfoService>(
        UserDataContainer().MiniGame(), SpecificConfigContainer().MiniGame, SecondTickerService());
    criteriaInfo_ = std::make_unique<promotions::CriteriaInfo>();
    gemsInfoProvider_ = std::make_unique<balance::GemsInfoProvider>(
        GlobalConfigContainer(), SpecificConfigContainer().Shop, UserDataContainer().Persistent(),
        GlobalUserDataContainer().ShopData(), *criteriaInfo_, EventsService());
    magicLevelInfoProvider_ =
        std::make_unique<balance::MagicLevelInfoProvider>(GlobalUserDataContainer(), GlobalConfigContainer());
    rareItemsInfoProvider_ = std::make_unique<balance::RareItemsInfoProvider>(
        GlobalUserDataContainer(), GlobalConfigContainer(), GlobalUserDataContainer(),
        GlobalUserDataContainer().GlobalResources());
    legendaryItemsInfoProvider_ = std::make_unique<balance::LegendaryItemsInfoProvider>(
        GlobalUserDataContainer(), GlobalUserDataContainer(), GlobalConfigContainer(),
        SpecificConfigContainer().Parameters);
    levelStateProvider_ = std::make_unique<field::LevelStateProvider>();
    timeAccelerationService_ = std::make_unique<meta::downtime::TimeAccelerationService>();
    field_ = std::make_unique<field::Field>();
    workersOnFieldFacts_ = std::make_unique<field::WorkersOnFieldFacts>(Field(), LevelStateProvider());
    neighbourInfoService_ = std::make_unique<field::NeighbourInfoService>(Field());
    pathfindingInfoService_ =
        std::make_unique<field::PathfindingInfoService>(Field(), NeighbourInfoService());
    zonesService_ = std::make_unique<field::ZonesService>(
        Field(), CardInfoProvider(), EntityStateChanged(), SpecificConfigContainer().Zones,
        UserDataContainer().Persistent(), UserDataContainer().Level());
    if (events::EventsService::IsMainMode()) {
        entityDamageAndHealthInfoProvider_ = std::make_unique<balance::MainEntityDamageAndHealthInfoProvider>(
            SpecificConfigContainer().DamageAndHealth, SpecificConfigContainer().DamageAndHealthModifier,
            SpecificConfigContainer().Parameters, ZonesService(), LegendaryItemsInfoProvider(),
            RareItemsInfoProvider(), &UserDataContainer().Persistent(),
            &GlobalUserDataContainer().Statistics(), CampaignsService(), &FirebaseRemoteConfigContainer(),
            DamageBoosterInfoProvider());
    } else {
        entityDamageAndHealthInfoProvider_ = std::make_unique<balance::EventEntityHealthInfoProvider>(
            SpecificConfigContainer().DamageAndHealth, SpecificConfigContainer().Parameters,
            EventConfigContainer(), ZonesService(), LegendaryItemsInfoProvider(), RareItemsInfoProvider(),
            CampaignsService(), DamageBoosterInfoProvider());
    }
    entityUiViewSpawner_ = std::make_unique<field::view::EntityUiViewSpawner>();
    workerInfoProvider_ = std::make_unique<balance::WorkerInfoProvider>(
        *workersOnFieldFacts_, ZonesService(), SpecificConfigContainer().BuyWorker,
        SpecificConfigContainer().Parameters, UserDataContainer().Resource(), RareItemsInfoProvider(),
        CardInfoProvider());
    formulaStateViews_ = std::make_unique<state::FormulaStateViews>(
        UserDataContainer(), SpecificConfigContainer(), GlobalUserDataContainer(), GlobalConfigContainer());
    formulaEngine_ = std::make_unique<balance::FormulaEngine>(
        formulaStateViews_->Variables(), UserDataContainer().Persistent(), ZonesService(), EventsService(),
        WorkerInfoProvider());
    shaftFormulaInfo_ = std::make_unique<balance::ShaftFormulaInfo>(FormulaEngine());
    chestFormulaInfo_ = std::make_unique<balance::ChestFormulaInfo>(FormulaEngine());
    mysteryBarrelFormulaInfo_ = std::make_unique<balance::MysteryBarrelFormulaInfo>(
        FormulaEngine(),
        std::vector<platform::reactive::Observable<platform::reactive::Unit>>{
            SpecificConfigContainer().OnInitialized(), GlobalConfigContainer().OnInitialized()});
    shaftAutomationNeeds_ =
        std::make_unique<field::ShaftAutomationNeeds>(Field(), ShaftAutomationInfoCalculator());
    shaftBonusLevelFormulaInfo_ = std::make_unique<balance::ShaftBonusLevelFormulaInfo>(
        FormulaEngine(), SpecificConfigContainer().ShaftBonusLevelMagicDustFormulas,
        SpecificConfigContainer().ShaftBonusLevels, UserDataContainer().Persistent(),
        UserDataContainer().Resource(), CardInfoProvider(), *shaftAutomationNeeds_);
    rewardFromRockFillFormulaInfo_ =
        std::make_unique<balance::RewardFromRockFillFormulaInfo>(FormulaEngine());
    eventRatingFormulaInfo_ = std::make_unique<balance::EventRatingFormulaInfo>(FormulaEngine());
    eventCrownRewardFormulaInfo_ = std::make_unique<balance::EventCrownRewardFormulaInfo>(FormulaEngine());
    storageMiniGameFormulaInfo_ = std::make_unique<balance::StorageMiniGameFormulaInfo>(FormulaEngine());
    universalRewardFormulaInfo_ = std::make_unique<balance::UniversalRewardFormulaInfo>(FormulaEngine());
    randomScrollsFormulaInfo_ = std::make_unique<balance::RandomScrollsFormulaInfo>(FormulaEngine());
    chainPromotionFormulaInfo_ = std::make_unique<balance::ChainPromotionFormulaInfo>(FormulaEngine());
    historyWeightFormulaInfo_ = std::make_unique<balance::HistoryWeightFormulaInfo>(FormulaEngine());
    if (!events::EventsService::IsMainMode()) {
        eventRewardFromRockFormulaInfo_ = std::make_unique<balance::EventRewardFromRockFormulaInfo>(
            FormulaEngine(), RewardFromRockFillFormulaInfo());
        eventChestFormulaInfo_ = std::make_unique<balance::EventChestFormulaInfo>(FormulaEngine());
    }
    shaftCalculatedInfoProvider_ = std::make_unique<balance::ShaftCalculatedInfoProvider>(
        ShaftFormulaInfo(), CardInfoProvider(), SpecificConfigContainer().Shafts,
        SpecificConfigContainer().ShaftBonusLevels, SpecificConfigContainer().OnInitialized(), ZonesService(),
        UserDataContainer().Persistent(), LegendaryItemsInfoProvider());
    scrollsInfoProvider_ = std::make_unique<balance::ScrollsInfoProvider>(
        RandomScrollsFormulaInfo(), GlobalConfigContainer(), RareItemsInfoProvider(),
        GlobalUserDataContainer().GlobalResources());
    cannonInfoProvider_ = std::make_unique<balance::CannonInfoProvider>(
        SpecificConfigContainer().Parameters, UserDataContainer().Persistent(),
        UserDataContainer().MysteryBarrelData(), CardInfoProvider(), ZonesService());
    freeTimeAccelerationInfo_ = std::make_unique<balance::FreeTimeAccelerationInfo>(
        UserDataContainer().Shop(), SpecificConfigContainer().Shop);
    spawnPositionProvider_ = std::make_unique<field::SpawnPositionProvider>(Field());
    baseTransition_ =
        std::make_unique<field::BaseTransition>(Field(), ZonesService(), SpawnPositionProvider());
    barrelArrivalView_ = std::make_unique<field::view::ImmediateBarrelArrivalView>();
    barrelSpawner_ =
        std::make_unique<field::BarrelSpawner>(Field(), *barrelArrivalView_, SpawnPositionProvider(),
                                               [this] { return ReloadService().IsReloading(); });
    paidWorkerSpawner_ = std::make_unique<field::PaidWorkerSpawner>(BarrelSpawner(), WorkerInfoProvider(),
                                                                    LevelStateProvider(), UserDataContainer(),
                                                                    LevelStateChanged());
    resourceGiver_ = std::make_unique<meta::rewards::ResourceGiver>(UserDataContainer().Resource());
    wheelInfoService_ = std::make_unique<balance::WheelInfoService>(
        UserDataContainer().Persistent(), UserDataContainer().Wheel(), SpecificConfigContainer().Wheel,
        SecondTickerService(), TimeAccelerationService(), BarrelSpawner(), UniversalRewardFormulaInfo(),
        ResourceGiver());
    surpriseService_ = std::make_unique<meta::surprise::SurpriseService>();
    const field::LevelManager::Records levelRecords{UserDataContainer().Persistent(),
                                                    UserDataContainer().FirstEnter(),
                                                    UserDataContainer().Level(),
                                                    UserDataContainer().TutorialData(),
                                                    UserDataContainer(),
                                                    UserDataContainer(),
                                                    GlobalUserDataContainer().MiscData(),
                                                    GlobalUserDataContainer().BalanceVersionData(),
                                                    GlobalUserDataContainer()};
    levelManager_ = std::make_unique<field::LevelManager>(
        Field(), EntityStateChanged(), LevelDataContainer(), levelRecords, LevelStateProvider(),
        EventsService(), [this] { return ReloadService().VersionUpgradeReload(); }, SurpriseService());
    gameInfoLogger_ = std::make_unique<startup::GameInfoLogger>(LogHandler(), std::move(facts));
    uiUnlockService_ = std::make_unique<ui::common::UIUnlockService>();
    shaftAutomateService_ = std::make_unique<field::ShaftAutomateService>(
        [](const std::shared_ptr<field::Shaft>& shaft) {
            platform::log::Logger::Warning("ShaftAutomate> There is no automation popup yet for the shaft {}",
                                           shaft == nullptr ? 0 : shaft->Id());
        },
        UserDataContainer(), UserDataContainer(), UserDataContainer().Persistent(),
        EntityUiViewSpawner().ViewAddStreamOf<field::Shaft, field::IShaftUiView>(),
        EntityUiViewSpawner().ViewRemoveStreamOf<field::Shaft, field::IShaftUiView>(), EntityStateChanged(),
        Field(), ShaftAutomationInfoCalculator(), IMechanicsDataProvider(), UIUnlockService(),
        LevelManager().IsLevelLoaded());
    pathfindingUnlockService_ = std::make_unique<field::PathfindingUnlockService>(
        Field(), PathfindingInfoService(), LevelManager().LevelLoadStream(),
        LevelManager().BeforeLevelUnloadStream());
    downtimeService_ = std::make_unique<meta::downtime::DowntimeService>();
    cannonUiService_ = std::make_unique<field::CannonUiService>(
        cannonViewAdded_, CannonInfoProvider(), WorkerInfoProvider(),
        SecondTickerService().SecondPassedStream(), LevelManager().LevelStartStream());
    freeWorkerSpawner_ = std::make_unique<field::FreeWorkerSpawner>(
        UserDataContainer().Persistent(), LevelManager().IsLevelLoaded(), BarrelSpawner(), DowntimeService(),
        TimeAccelerationService(), WorkerInfoProvider(), CannonInfoProvider());
    wizardSpawner_ = std::make_unique<field::WizardSpawner>(
        Field(), SpawnPositionProvider(), UserDataContainer(), SpecificConfigContainer().Cards,
        LevelManager().LevelLoadStream());
    eventServiceHelper_ = std::make_unique<events::EventServiceHelper>();
    progressHistoryService_ = std::make_unique<state::ProgressHistoryService>(
        GlobalUserDataContainer(), LevelManager().LevelCompletionStream());
    campaignManager_ = std::make_unique<server::CampaignManager>();
    entityDragService_ = std::make_unique<field::view::EntityDragService>();
    noAdsService_ = std::make_unique<ads::NoAdsService>();
    if (events::EventsService::IsMainMode()) {
        adsDoubleIncomeService_ = std::make_unique<balance::MainAdsDoubledIncomeService>(
            UserDataContainer().Persistent(), INoAdsService());
    } else {
        adsDoubleIncomeService_ = std::make_unique<balance::EventAdsDoubledIncomeService>();
    }
    shaftLevelUpService_ = std::make_unique<field::ShaftLevelUpService>(
        EntityUiViewSpawner().ViewAddStreamOf<field::Shaft, field::IShaftUiView>(),
        EntityUiViewSpawner().ViewRemoveStreamOf<field::Shaft, field::IShaftUiView>(), EntityStateChanged(),
        UserDataContainer(), UserDataContainer().Persistent(), SpecificConfigContainer().ShaftBonusLevels,
        ShaftBonusLevelFormulaInfo(), IShaftInfoProvider(), ResourceGiver(), IAdsDoubleIncomeService(),
        adsBoostEnabledFromPopup_, Field());
    shaftWorkViews_ = std::make_unique<field::view::ShaftWorkViews>(EntityUiViewSpawner());
    offlineIncomePopups_ = std::make_unique<ads::OfflineIncomePopups>();
    shaftWorkService_ = std::make_unique<field::ShaftWorkService>(
        UserDataContainer().Resource(), SpecificConfigContainer().Parameters, DowntimeService(),
        TimeAccelerationService(), Field(), *shaftWorkViews_, EntityStateChanged(), IShaftInfoProvider(),
        FormulaEngine(), ZonesService(), IAdsDoubleIncomeService(), *offlineIncomePopups_,
        EventServiceHelper(), TutorialService(), GlobalUserDataContainer(), GlobalUserDataContainer());
    chestContentInfoService_ = std::make_unique<meta::chests::ChestContentInfoService>();
    freeChestInfo_ = std::make_unique<balance::FreeChestInfo>(
        UserDataContainer().Shop(), SecondTickerService(), SpecificConfigContainer().Parameters,
        SpecificConfigContainer().Chests, SpecificConfigContainer().FreeChest,
        UserDataContainer().ChestHistory(), ChestContentInfoService(), FormulaEngine(),
        LevelManager().IsLevelLoaded(), [this] { return ReloadService().IsReloading(); });
    const balance::RewardFromRockInfoProvider::Configs rockConfigs{
        SpecificConfigContainer().RewardFromRockFill, SpecificConfigContainer().CoinRewardsFromRockFill,
        SpecificConfigContainer().Parameters};
    const balance::RewardFromRockInfoProvider::Records rockRecords{
        UserDataContainer().Persistent(), UserDataContainer().GenericHistoryData(),
        GlobalUserDataContainer().BalanceVersionData()};
    if (events::EventsService::IsMainMode()) {
        rewardFromRockInfoProvider_ = std::make_unique<balance::MainRewardFromRockFillInfoProvider>(
            rockConfigs, rockRecords, RewardFromRockFillFormulaInfo(), IAdsDoubleIncomeService(),
            ShaftWorkService(), ZonesService(), RareItemsInfoProvider(), HistoryWeightFormulaInfo());
    } else {
        rewardFromRockInfoProvider_ = std::make_unique<balance::EventRewardFromRockInfoProvider>(
            rockConfigs, EventConfigContainer().RewardFromRockFill(), *EventRewardFromRockFormulaInfo(),
            rockRecords, IAdsDoubleIncomeService(), ShaftWorkService(), ZonesService(),
            RareItemsInfoProvider(), HistoryWeightFormulaInfo(), FormulaEngine());
    }
    rewardFromRockFiller_ = std::make_unique<field::RewardFromRockFiller>(RewardFromRockInfoProvider(),
                                                                          ChestContentInfoService());
    zoneIndexOverrider_ = std::make_unique<field::FormulaEngineZoneIndexOverrider>(FormulaEngine());
    entityFilled_ = std::make_unique<field::EntityFilled>(
        Field(), EntityStateChanged(), *rewardFromRockFiller_, *rewardFromRockFiller_,
        ChestContentInfoService(), *zoneIndexOverrider_, ZonesService());
    mysteryBarrelInfo_ = std::make_unique<balance::MysteryBarrelInfo>(
        SpecificConfigContainer().MysteryBarrel, UserDataContainer().Persistent(),
        UserDataContainer().MysteryBarrelData(), *workersOnFieldFacts_, WorkerInfoProvider(),
        MysteryBarrelFormulaInfo(), UniversalRewardFormulaInfo(), ShaftWorkService(), WorkerInfoProvider(),
        GlobalConfigContainer(), GlobalUserDataContainer().Statistics(), CampaignManager(),
        CampaignsService(), FirebaseRemoteConfigContainer());
    mysteryBarrelSpawner_ = std::make_unique<field::MysteryBarrelSpawner>(
        UserDataContainer().MysteryBarrelData(), BarrelSpawner(), CannonInfoProvider(), MysteryBarrelInfo(),
        DowntimeService(), Field(), TutorialService(), ZonesService(), RareItemsInfoProvider(),
        SpawnPositionProvider());
    eventRewardConfigsProvider_ = std::make_unique<events::EventRewardConfigsProvider>();
    const auto nextLevelIndex = [this] { return LevelManager().NextLevelIndex(); };
    if (events::EventsService::IsMainMode()) {
        activationRequestService_ = std::make_unique<ui::popup::ActivationRequestService>(
            Field(), EntityUiViewSpawner(), ZonesService(), nextLevelIndex, PopupController());
    } else {
        activationRequestService_ = std::make_unique<ui::popup::EventActivationRequestService>(
            Field(), EntityUiViewSpawner(), ZonesService(), nextLevelIndex, PopupController(),
            IKeyResourceProvider(), UserDataContainer().Persistent(), EventRewardConfigsProvider());
    }
    shaftAutomationCardUpgradeNotificationService_ =
        std::make_unique<field::ShaftAutomationCardUpgradeNotificationService>(
            EntityStateChanged(), Field(), UserDataContainer(), UserDataContainer(), CardInfoProvider(),
            ShaftAutomationInfoCalculator(), [this](const field::Shaft& shaft) {
                return EntityUiViewSpawner().Get<field::IShaftUiView>(shaft);
            });
    rewardedAdService_ = std::make_unique<ads::RewardedAdsService>();
    miningViewProvider_ = std::make_unique<field::view::GridMiningViewProvider>();
    miningGameData_ = std::make_unique<field::MiningGameData>(
        SpecificConfigContainer().Parameters, SpecificConfigContainer().Cards,
        UserDataContainer().Persistent(), UserDataContainer(), GlobalUserDataContainer().GlobalResources());
    miningService_ = std::make_unique<field::MiningService>(
        Field(), LevelManager().IsLevelLoaded(), NeighbourInfoService(), EntityStateChanged(),
        *miningViewProvider_, DowntimeService(), TimeAccelerationService(), EntityDragService(),
        *miningGameData_, IAdsDoubleIncomeService(), IEntityHealthInfoProvider(), IEntityDamageInfoProvider(),
        ZonesService(), IRewardedAdService(), UpgradeCardService());
    state::PruvoSaveUserDataService::Hooks saveHooks;
    saveHooks.writeLevelToUserData = [this] { LevelManager().WriteLevelToUserData(); };
    saveUserDataService_ = std::make_unique<state::PruvoSaveUserDataService>(
        UserDataContainer(), GlobalUserDataContainer(), SpecificConfigContainer(), SessionPlayTimeMarks(),
        SaveTriggers(), std::move(saveHooks));
    levelEventsService_ = std::make_unique<field::LevelEventsService>(
        LevelManager().EntitiesLoadedStream(), LevelManager().EntitiesUnloadedStream(),
        GlobalConfigContainer(), GlobalUserDataContainer(), GlobalUserDataContainer(), IScheduler(),
        LevelHandlers());
}

state::PruvoSaveUserDataService::Triggers GameContext::SaveTriggers() {
    namespace reactive = platform::reactive;
    state::PruvoSaveUserDataService::Triggers triggers;
    triggers.applicationFocus = &ApplicationEventsService().ApplicationFocus();
    triggers.zoneUnlocked =
        reactive::Merge(ZonesService().ZoneUnlocked().AsUnitObservable(), ZonesService().GateFilled());
    triggers.fieldChanged = reactive::Merge(Field().EntityRemoveStream().AsUnitObservable(),
                                            Field().EntityAddStream().AsUnitObservable(),
                                            Field().EntityMoveStream().AsUnitObservable());
    triggers.downtime = DowntimeService().DowntimeStream().AsUnitObservable();
    triggers.wheelRewarded = WheelInfoService().Rewarded().AsUnitObservable();
    triggers.beforeEventReload = ReloadService().BeforeEventReloadStream().AsUnitObservable();
    triggers.beforeWholeGameReload = ReloadService().BeforeWholeGameReloadStream();
    triggers.beforeLevelUnload = LevelManager().BeforeLevelUnloadStream().AsUnitObservable();
    return triggers;
}

field::LevelEventsService::Handlers GameContext::LevelHandlers() {
    field::LevelEventsService::Handlers handlers;
    handlers.zonesLevelLoaded = [this] { ZonesService().LevelLoaded(); };
    handlers.pathfindingLevelLoaded = [this] { PathfindingInfoService().OnLevelLoaded(); };
    handlers.miningLevelLoaded = [this] { MiningService().OnLevelLoaded(); };
    handlers.shaftAutomateLevelLoaded = [this] { ShaftAutomateService().OnLevelLoaded(); };
    handlers.cannonUiLevelLoaded = [this] { CannonUiService().OnLevelLoaded(); };
    handlers.saveUserDataLevelLoaded = [this] { PruvoSaveUserDataService().OnLevelLoaded(); };
    handlers.freeChestLevelLoaded = [this] { FreeChestInfo().OnLevelLoaded(); };
    handlers.zonesResetToDefault = [this] { ZonesService().ResetToDefault(); };
    handlers.pathfindingLevelUnloaded = [this] { PathfindingInfoService().LevelUnloaded(); };
    return handlers;
}

task::Task<> GameContext::LoadLevel() {
    // The level manager reads the first-enter flags before its first wait, so they may be cleared
    // while it loads; the load is awaited after.
    task::Task<> load = LevelManager().Initialize(nullptr);
    ClearFirstEnterFlags();
    co_await std::move(load);
}

void GameContext::ClearFirstEnterFlags() {
    // The mode's record first: each write marks its record for the next save.
    UserDataContainer().FirstEnter().ReadWrite().IsFirstEnter = false;
    GlobalUserDataContainer().FirstEnterData().ReadWrite().IsFirstEnter = false;
}

void GameContext::OnGameInitialized() {
    // Only the first scene's readiness changes it: setting an equal value notifies nobody.
    FirstLoadInfo().IsFirstLoad().SetValue(false);
    ReloadService().OnGameInitializationComplete();
    Log().Log("The game scene is ready");
}

void GameContext::Update() {
    if (!isInitialized_) {
        return;
    }
    const auto deltaTime = static_cast<float>(platform::time::FrameClock::Current().DeltaTime());
    MiningService().Tick(deltaTime);
    ShaftWorkService().Tick(deltaTime);
    FreeWorkerSpawner().Tick();
    BarrelSpawner().Tick();
    MysteryBarrelSpawner().Tick();
}

void GameContext::LateUpdate() {
    if (!isInitialized_) {
        return;
    }
    GemsInfoProvider().LateTick();
    // The automation unlock has no change stream of its own: it is looked at every frame.
    ShaftAutomateService().Tick();
}

void GameContext::OnDestroy() {
    Teardown();
}

void GameContext::Teardown() {
    isInitialized_ = false;
    // A start still waiting (for the bundles, a frame) stops where it waits: going on would reach
    // services disposed here.
    startRoutine_ = {};
    TeardownSequence teardown("GameContext");
    teardown.Dispose("ShaftAutomationCardUpgradeNotificationService",
                     shaftAutomationCardUpgradeNotificationService_.get());
    teardown.Dispose("GemsInfoProvider", gemsInfoProvider_.get());
    teardown.Dispose("GameInfoLogger", gameInfoLogger_.get());
    teardown.Dispose("FreeChestInfo", freeChestInfo_.get());
    teardown.Dispose("ShaftAutomateService", shaftAutomateService_.get());
    teardown.Dispose("IActivationRequestService", activationRequestService_.get());
    teardown.Dispose("ShaftLevelUpService", shaftLevelUpService_.get());
    teardown.Dispose("ShaftWorkService", shaftWorkService_.get());
    teardown.Dispose("WheelInfoService", wheelInfoService_.get());
    teardown.Dispose("DailyJettonsInfoService", dailyJettonsInfoService_.get());
    teardown.Dispose("PathfindingUnlockService", pathfindingUnlockService_.get());
    teardown.Dispose("MiningService", miningService_.get());
    teardown.Dispose("PruvoSaveUserDataService", saveUserDataService_.get());
    teardown.Dispose("ZonesService", zonesService_.get());
    teardown.Dispose("LevelEventsService", levelEventsService_.get());
    teardown.Dispose("CannonUiService", cannonUiService_.get());
    teardown.Dispose("BaseTransition", baseTransition_.get());
    teardown.Dispose("MysteryBarrelInfo", mysteryBarrelInfo_.get());
    teardown.Dispose("EntityFilled", entityFilled_.get());
    teardown.Dispose("FreeWorkerSpawner", freeWorkerSpawner_.get());
    teardown.Dispose("MysteryBarrelSpawner", mysteryBarrelSpawner_.get());
    teardown.Dispose("ProgressHistoryService", progressHistoryService_.get());
    teardown.Dispose("BarrelSpawner", barrelSpawner_.get());
    teardown.Dispose("WizardSpawner", wizardSpawner_.get());
    teardown.Dispose("EntityDamageAndHealthInfoProvider", entityDamageAndHealthInfoProvider_.get());
    teardown.Run();
    // The level manager goes with this root; the reload service must not reach it afterwards.
    if (lateDependenciesSet_ && parent_ != nullptr) {
        parent_->ReloadService().ReleaseLateDependencies(levelManager_.get());
    }
}

}  // namespace tobrins::startup
