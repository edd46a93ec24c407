#include "startup/roots/GameContext.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "events/EventsService.h"
#include "platform/engine/Application.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "startup/roots/TeardownSequence.h"

namespace tobrins::startup {

namespace task = platform::task;

namespace {

const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("GameContext");
    return log;
}

// Until the ads bring the doubled-income offer, no part of an absence is doubled.
class NoDoubledIncome final : public ads::IAdsDoubleIncomeService {
public:
    std::int64_t GetAdsPassedSecondsInDowntime(std::int64_t) const override { return 0; }
};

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
        .Await("AddressablesService.LoadBundles",
               [this] { return StartupSequence::Outliving(AddressablesService().LoadBundles()); })
        .Call("EntityDamageAndHealthInfoProvider.Initialize",
              [this] { EntityDamageAndHealthInfoProvider().Initialize(); })
        .Call("GameInfoLogger.Initialize", [this] { GameInfoLogger().Initialize(); })
        .Call("PathfindingInfoService.Initialize", [this] { PathfindingInfoService().Initialize(); })
        .Call("PathfindingUnlockService.Initialize", [this] { PathfindingUnlockService().Initialize(); })
        .Call("ZonesService.Initialize", [this] { ZonesService().Initialize(); })
        .Call("Level-loaded handlers", [this] { SubscribeLevelLoaded(); })
        .Call("CannonUiService.Initialize", [this] { CannonUiService().Initialize(); })
        .Call("BaseTransition.Initialize", [this] { BaseTransition().Initialize(); })
        .Call("FreeWorkerSpawner.Initialize", [this] { FreeWorkerSpawner().Initialize(); })
        .Call("WizardSpawner.Initialize", [this] { WizardSpawner().Initialize(); })
        .Call("MiningService.Initialize", [this] { MiningService().Initialize(); })
        .Await("LevelManager.Initialize", [this] { return LoadLevel(); })
        .Call("MysteryBarrelSpawner.Initialize", [this] { MysteryBarrelSpawner().Initialize(); })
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
    portalRewardsService_ =
        std::make_unique<config::PortalRewardsService>(SpecificConfigContainer(), UserDataContainer());
    entityStateChanged_ = std::make_unique<field::EntityStateChanged>();
    levelStateChanged_ = std::make_unique<field::LevelStateChanged>();
    tutorialService_ = std::make_unique<tutorial::TutorialService>();
    cardInfoProvider_ = std::make_unique<balance::CardInfoProvider>(
        UserDataContainer(), IMechanicsDataProvider(), SpecificConfigContainer());
    upgradeCardService_ = std::make_unique<meta::cards::UpgradeCardService>();
    damageBoosterInfoProvider_ = std::make_unique<balance::EntityDamageBoosterInfoProvider>(
        SpecificConfigContainer(), UserDataContainer(), CardInfoProvider());
    magicLevelInfoProvider_ =
        std::make_unique<balance::MagicLevelInfoProvider>(GlobalUserDataContainer(), GlobalConfigContainer());
    rareItemsInfoProvider_ = std::make_unique<balance::RareItemsInfoProvider>(
        GlobalUserDataContainer(), GlobalConfigContainer(), GlobalUserDataContainer(),
        GlobalUserDataContainer());
    legendaryItemsInfoProvider_ = std::make_unique<balance::LegendaryItemsInfoProvider>(
        GlobalUserDataContainer(), GlobalUserDataContainer(), GlobalConfigContainer(),
        SpecificConfigContainer());
    levelStateProvider_ = std::make_unique<field::LevelStateProvider>();
    timeAccelerationService_ = std::make_unique<meta::downtime::TimeAccelerationService>();
    field_ = std::make_unique<field::Field>();
    neighbourInfoService_ = std::make_unique<field::NeighbourInfoService>(Field());
    pathfindingInfoService_ =
        std::make_unique<field::PathfindingInfoService>(Field(), NeighbourInfoService());
    zonesService_ = std::make_unique<field::ZonesService>(Field(), CardInfoProvider(), EntityStateChanged(),
                                                          SpecificConfigContainer(), UserDataContainer());
    if (events::EventsService::IsMainMode()) {
        entityDamageAndHealthInfoProvider_ = std::make_unique<balance::MainEntityDamageAndHealthInfoProvider>(
            SpecificConfigContainer(), ZonesService(), LegendaryItemsInfoProvider(), RareItemsInfoProvider(),
            &UserDataContainer(), &GlobalUserDataContainer(), CampaignsService(),
            &FirebaseRemoteConfigContainer(), DamageBoosterInfoProvider());
    } else {
        entityDamageAndHealthInfoProvider_ = std::make_unique<balance::EventEntityHealthInfoProvider>(
            SpecificConfigContainer(), EventConfigContainer(), ZonesService(), LegendaryItemsInfoProvider(),
            RareItemsInfoProvider(), CampaignsService(), DamageBoosterInfoProvider());
    }
    workerInfoProvider_ = std::make_unique<balance::WorkerInfoProvider>(
        LevelStateProvider(), Field(), ZonesService(), SpecificConfigContainer(), UserDataContainer(),
        RareItemsInfoProvider(), CardInfoProvider());
    formulaEngine_ = std::make_unique<balance::FormulaEngine>(
        UserDataContainer(), SpecificConfigContainer(), ZonesService(), EventsService(), WorkerInfoProvider(),
        GlobalUserDataContainer(), GlobalConfigContainer());
    shaftFormulaInfo_ = std::make_unique<balance::ShaftFormulaInfo>(FormulaEngine());
    chestFormulaInfo_ = std::make_unique<balance::ChestFormulaInfo>(FormulaEngine());
    mysteryBarrelFormulaInfo_ = std::make_unique<balance::MysteryBarrelFormulaInfo>(
        FormulaEngine(),
        std::vector<platform::reactive::Observable<platform::reactive::Unit>>{
            SpecificConfigContainer().OnInitialized(), GlobalConfigContainer().OnInitialized()});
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
    scrollsInfoProvider_ =
        std::make_unique<balance::ScrollsInfoProvider>(RandomScrollsFormulaInfo(), GlobalConfigContainer(),
                                                       RareItemsInfoProvider(), GlobalUserDataContainer());
    cannonInfoProvider_ = std::make_unique<balance::CannonInfoProvider>(
        SpecificConfigContainer(), UserDataContainer(), CardInfoProvider(), ZonesService());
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
    surpriseService_ = std::make_unique<meta::surprise::SurpriseService>();
    levelManager_ = std::make_unique<field::LevelManager>(
        Field(), EntityStateChanged(), LevelDataContainer(), UserDataContainer(), GlobalUserDataContainer(),
        LevelStateProvider(), EventsService(), [this] { return ReloadService().VersionUpgradeReload(); },
        SurpriseService());
    gameInfoLogger_ = std::make_unique<startup::GameInfoLogger>(LogHandler(), std::move(facts));
    pathfindingUnlockService_ = std::make_unique<field::PathfindingUnlockService>(
        Field(), PathfindingInfoService(), LevelManager().LevelLoadStream(),
        LevelManager().BeforeLevelUnloadStream());
    downtimeService_ = std::make_unique<meta::downtime::DowntimeService>();
    cannonUiService_ = std::make_unique<field::CannonUiService>(
        cannonViewAdded_, CannonInfoProvider(), WorkerInfoProvider(),
        SecondTickerService().SecondPassedStream(), LevelManager().LevelStartStream());
    freeWorkerSpawner_ = std::make_unique<field::FreeWorkerSpawner>(
        UserDataContainer(), LevelManager().IsLevelLoaded(), BarrelSpawner(), DowntimeService(),
        TimeAccelerationService(), WorkerInfoProvider(), CannonInfoProvider());
    wizardSpawner_ =
        std::make_unique<field::WizardSpawner>(Field(), SpawnPositionProvider(), UserDataContainer(),
                                               SpecificConfigContainer(), LevelManager().LevelLoadStream());
    entityDragService_ = std::make_unique<field::view::EntityDragService>();
    adsDoubleIncomeService_ = std::make_unique<NoDoubledIncome>();
    mysteryBarrelInfo_ = std::make_unique<balance::MysteryBarrelInfo>();
    mysteryBarrelSpawner_ = std::make_unique<field::MysteryBarrelSpawner>(
        UserDataContainer(), BarrelSpawner(), CannonInfoProvider(), MysteryBarrelInfo(), DowntimeService(),
        Field(), TutorialService(), ZonesService(), RareItemsInfoProvider(), SpawnPositionProvider());
    rewardedAdService_ = std::make_unique<ads::RewardedAdsService>();
    miningViewProvider_ = std::make_unique<field::view::GridMiningViewProvider>();
    miningGameData_ = std::make_unique<field::MiningGameData>(SpecificConfigContainer(), UserDataContainer(),
                                                              GlobalUserDataContainer());
    miningService_ = std::make_unique<field::MiningService>(
        Field(), LevelManager().IsLevelLoaded(), NeighbourInfoService(), EntityStateChanged(),
        *miningViewProvider_, DowntimeService(), TimeAccelerationService(), EntityDragService(),
        *miningGameData_, IAdsDoubleIncomeService(), IEntityHealthInfoProvider(), IEntityDamageInfoProvider(),
        ZonesService(), IRewardedAdService(), UpgradeCardService());
}

void GameContext::SubscribeLevelLoaded() {
    levelSubscriptions_.Add(LevelManager().EntitiesLoadedStream().Subscribe([this](std::int32_t) {
        ZonesService().LevelLoaded();
        MiningService().OnLevelLoaded();
        CannonUiService().OnLevelLoaded();
    }));
    levelSubscriptions_.Add(LevelManager().EntitiesUnloadedStream().Subscribe(
        [this](std::int32_t) { ZonesService().ResetToDefault(); }));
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
    auto& isFirstLoad = FirstLoadInfo().IsFirstLoad();
    if (isFirstLoad.Value()) {
        isFirstLoad.SetValue(false);
    }
    ReloadService().OnGameInitializationComplete();
    Log().Log("The game scene is ready");
}

void GameContext::Update() {
    if (!isInitialized_) {
        return;
    }
    const auto deltaTime = static_cast<float>(platform::time::FrameClock::Current().DeltaTime());
    MiningService().Tick(deltaTime);
    FreeWorkerSpawner().Tick();
    BarrelSpawner().Tick();
    MysteryBarrelSpawner().Tick();
}

void GameContext::LateUpdate() {
    if (!isInitialized_) {
        return;
    }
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
    teardown.Dispose("GameInfoLogger", gameInfoLogger_.get());
    teardown.Dispose("PathfindingUnlockService", pathfindingUnlockService_.get());
    teardown.Dispose("MiningService", miningService_.get());
    teardown.Dispose("ZonesService", zonesService_.get());
    teardown.Add("Level-loaded handlers", [this] { levelSubscriptions_.Dispose(); });
    teardown.Dispose("CannonUiService", cannonUiService_.get());
    teardown.Dispose("BaseTransition", baseTransition_.get());
    teardown.Dispose("FreeWorkerSpawner", freeWorkerSpawner_.get());
    teardown.Dispose("MysteryBarrelSpawner", mysteryBarrelSpawner_.get());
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
