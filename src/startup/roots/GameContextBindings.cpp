#include "startup/roots/GameContext.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/IAnalytics.h"
#include "analytics/MiniGameEvents.h"
#include "balance/CannonInfoProvider.h"
#include "balance/CardInfoProvider.h"
#include "balance/ChainPromotionFormulaInfo.h"
#include "balance/ChestFormulaInfo.h"
#include "balance/DailyJettonsInfoService.h"
#include "balance/EntityDamageBoosterInfoProvider.h"
#include "balance/EventChestFormulaInfo.h"
#include "balance/EventCrownRewardFormulaInfo.h"
#include "balance/EventEntityHealthInfoProvider.h"
#include "balance/EventLocaleInfo.h"
#include "balance/EventRatingFormulaInfo.h"
#include "balance/EventRewardFromRockFormulaInfo.h"
#include "balance/FormulaEngine.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/GemsInfoProvider.h"
#include "balance/HistoryWeightFormulaInfo.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/MainEntityDamageAndHealthInfoProvider.h"
#include "balance/MainLocaleInfo.h"
#include "balance/MysteryBarrelFormulaInfo.h"
#include "balance/RandomCardsService.h"
#include "balance/RandomScrollsFormulaInfo.h"
#include "balance/RareItemsInfoProvider.h"
#include "balance/RewardFromRockFillFormulaInfo.h"
#include "balance/ScrollsInfoProvider.h"
#include "balance/ShaftBonusLevelFormulaInfo.h"
#include "balance/ShaftCalculatedInfoProvider.h"
#include "balance/ShaftFormulaInfo.h"
#include "balance/StorageMiniGameFormulaInfo.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "balance/WheelInfoService.h"
#include "balance/WorkerInfoProvider.h"
#include "common/ISpriteProvider.h"
#include "common/SecondTickerService.h"
#include "config/RewardViewInfoService.h"
#include "config/WorkersAbTestService.h"
#include "events/EventsService.h"
#include "field/BarrelSpawner.h"
#include "field/BaseTransition.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/LevelManager.h"
#include "field/LevelStateChanged.h"
#include "field/LevelStateProvider.h"
#include "field/NeighbourInfoService.h"
#include "field/PaidWorkerSpawner.h"
#include "field/PathfindingInfoService.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/ShaftAutomationNeeds.h"
#include "field/SpawnPositionProvider.h"
#include "field/WorkersOnFieldFacts.h"
#include "field/WorldEntityContainer.h"
#include "field/ZonesService.h"
#include "field/view/EntityUIViewProvider.h"
#include "field/view/EntityUiPresentation.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityUiViewTemplates.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/PlatformSpawner.h"
#include "field/view/WorldBarrelArrivalView.h"
#include "field/view/WorldCamera.h"
#include "field/view/WorldViewContext.h"
#include "meta/cards/EventCardsUnlockChecker.h"
#include "meta/cards/MainCardsUnlockChecker.h"
#include "meta/cards/UpgradeCardService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/PortalRewardsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/ResourceTaker.h"
#include "meta/rewards/ResourceUtility.h"
#include "meta/surprise/SurpriseService.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/world/Camera.h"
#include "promotions/CriteriaInfo.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/ReloadService.h"
#include "state/AddressablesService.h"
#include "state/EventConfigContainer.h"
#include "state/FormulaStateViews.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cardupgrade/LegendaryItemUpgradeService.h"
#include "ui/popup/cardupgrade/RareItemUpgradeService.h"
#include "ui/root/PauseWindowController.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/WindowController.h"

namespace tobrins::startup {

void GameContext::InitializeBindings() {
    if (gameInfoLogger_ != nullptr) {
        throw std::logic_error("the scene services are built once");
    }
    BindPopups();
    BindItemUpgradePopups();
    BindSettingsPopups();
    BindAccountPopups();
    BindSupportPopups();
    portalRewardsService_ = std::make_unique<meta::rewards::PortalRewardsService>(
        Parent().SpecificConfigContainer().PortalReward, Parent().SpecificConfigContainer().Parameters,
        Parent().UserDataContainer().Persistent(), Parent().UserDataContainer());
    if (events::EventsService::IsMainMode()) {
        localeInfo_ = std::make_unique<balance::MainLocaleInfo>();
    } else {
        localeInfo_ = std::make_unique<balance::EventLocaleInfo>();
    }
    entityStateChanged_ = std::make_unique<field::EntityStateChanged>();
    levelStateChanged_ = std::make_unique<field::LevelStateChanged>();
    tutorialService_ = std::make_unique<tutorial::TutorialService>();
    cardInfoProvider_ = std::make_unique<balance::CardInfoProvider>(
        Parent().UserDataContainer().Resource(), Parent().IMechanicsDataProvider(),
        Parent().SpecificConfigContainer().Cards, Parent().SpecificConfigContainer().CardsUpgradeCosts,
        Parent().SpecificConfigContainer().CardsUpgradeRewards);
    upgradeCardService_ = std::make_unique<meta::cards::UpgradeCardService>(
        Parent().UserDataContainer().Resource(),
        meta::cards::UpgradeCardService::CardInfo{
            [this](const std::string& id) {
                const balance::CardInfoProvider::UpgradeInfo info = CardInfoProvider().GetCardUpgradeInfo(id);
                return meta::cards::UpgradeCardService::UpgradeCost{info.CurrentCards, info.TargetCards,
                                                                    info.UpgradePrice,
                                                                    CardInfoProvider().IsAtTopLevel(id)};
            },
            [this](const std::string& id) { return CardInfoProvider().GetCardUpgradeCrystalReward(id); }},
        Parent().ICrystalResourceProvider());
    damageBoosterInfoProvider_ = std::make_unique<balance::EntityDamageBoosterInfoProvider>(
        Parent().SpecificConfigContainer().Cards, Parent().UserDataContainer().Resource(),
        CardInfoProvider());
    shaftAutomationInfoCalculator_ = std::make_unique<field::ShaftAutomationInfoCalculator>(
        Parent().SpecificConfigContainer().ShaftAutomateRequirements,
        Parent().UserDataContainer().Persistent(), Parent().UserDataContainer(), CardInfoProvider(),
        Parent().IMechanicsDataProvider());
    dailyJettonsInfoService_ = std::make_unique<balance::DailyJettonsInfoService>(
        Parent().UserDataContainer().MiniGame(), Parent().SpecificConfigContainer().MiniGame,
        Parent().SecondTickerService());
    criteriaInfo_ = std::make_unique<promotions::CriteriaInfo>();
    gemsInfoProvider_ = std::make_unique<balance::GemsInfoProvider>(
        Parent().GlobalConfigContainer(), Parent().SpecificConfigContainer().Shop,
        Parent().UserDataContainer().Persistent(), Parent().GlobalUserDataContainer().ShopData(),
        *criteriaInfo_, Parent().EventsService());
    magicLevelInfoProvider_ = std::make_unique<balance::MagicLevelInfoProvider>(
        Parent().GlobalUserDataContainer(), Parent().GlobalConfigContainer());
    rareItemsInfoProvider_ = std::make_unique<balance::RareItemsInfoProvider>(
        Parent().GlobalUserDataContainer(), Parent().GlobalConfigContainer(),
        Parent().GlobalUserDataContainer(), Parent().GlobalUserDataContainer().GlobalResources());
    legendaryItemsInfoProvider_ = std::make_unique<balance::LegendaryItemsInfoProvider>(
        Parent().GlobalUserDataContainer(), Parent().GlobalUserDataContainer(),
        Parent().GlobalConfigContainer(), Parent().SpecificConfigContainer().Parameters);
    rareItemUpgradeService_ = std::make_unique<ui::popup::cardupgrade::RareItemUpgradeService>(
        RareItemsInfoProvider(), Parent().ICrystalResourceProvider(), Parent().IMagicLevelResourceProvider(),
        Parent().IHiddenMagicPointsResourceProvider());
    legendaryItemUpgradeService_ = std::make_unique<ui::popup::cardupgrade::LegendaryItemUpgradeService>(
        LegendaryItemsInfoProvider(), Parent().IMysteryPageResourceProvider(),
        Parent().IMagicLevelResourceProvider(), Parent().IHiddenMagicPointsResourceProvider());
    levelStateProvider_ = std::make_unique<field::LevelStateProvider>();
    pauseWindowController_ = std::make_unique<ui::PauseWindowController>(
        Parent().UIProvider(), Parent().ApplicationEventsService().ApplicationPause());
    timeAccelerationService_ = std::make_unique<meta::downtime::TimeAccelerationService>();
    field_ = std::make_unique<field::Field>();
    workersOnFieldFacts_ = std::make_unique<field::WorkersOnFieldFacts>(Field(), LevelStateProvider());
    neighbourInfoService_ = std::make_unique<field::NeighbourInfoService>(Field());
    pathfindingInfoService_ =
        std::make_unique<field::PathfindingInfoService>(Field(), NeighbourInfoService());
    zonesService_ = std::make_unique<field::ZonesService>(
        Field(), CardInfoProvider(), EntityStateChanged(), Parent().SpecificConfigContainer().Zones,
        Parent().UserDataContainer().Persistent(), Parent().UserDataContainer().Level());
    if (events::EventsService::IsMainMode()) {
        cardsUnlockChecker_ = std::make_unique<meta::cards::MainCardsUnlockChecker>(
            Parent().UserDataContainer().Persistent(), Parent().UserDataContainer().Resource(),
            PortalRewardsService());
    } else {
        meta::cards::EventCardsUnlockChecker::Sources unlockSources;
        unlockSources.zoneDataFilled = ZonesService().ZoneDataFilledStream();
        unlockSources.topmostZoneNumber = [this] { return ZonesService().CurrentTopmostZone().ZoneNumber; };
        unlockSources.activatedShafts = [this] {
            return Parent().UserDataContainer().Level().ReadOnly().ActivatedShafts();
        };
        unlockSources.cardUnlock = [this] { return Parent().EventConfigContainer().CardUnlock().get(); };
        cardsUnlockChecker_ = std::make_unique<meta::cards::EventCardsUnlockChecker>(
            std::move(unlockSources), Parent().UserDataContainer().Resource());
    }
    if (events::EventsService::IsMainMode()) {
        entityDamageAndHealthInfoProvider_ = std::make_unique<balance::MainEntityDamageAndHealthInfoProvider>(
            Parent().SpecificConfigContainer().DamageAndHealth,
            Parent().SpecificConfigContainer().DamageAndHealthModifier,
            Parent().SpecificConfigContainer().Parameters, ZonesService(), LegendaryItemsInfoProvider(),
            RareItemsInfoProvider(), &Parent().UserDataContainer().Persistent(),
            &Parent().GlobalUserDataContainer().Statistics(), Parent().CampaignsService(),
            &Parent().FirebaseRemoteConfigContainer(), DamageBoosterInfoProvider());
    } else {
        entityDamageAndHealthInfoProvider_ = std::make_unique<balance::EventEntityHealthInfoProvider>(
            Parent().SpecificConfigContainer().DamageAndHealth, Parent().SpecificConfigContainer().Parameters,
            Parent().EventConfigContainer(), ZonesService(), LegendaryItemsInfoProvider(),
            RareItemsInfoProvider(), Parent().CampaignsService(), DamageBoosterInfoProvider());
    }
    BindEntityViews();
    BindPresentations();
    BindAnalytics();
    workerInfoProvider_ = std::make_unique<balance::WorkerInfoProvider>(
        *workersOnFieldFacts_, ZonesService(), Parent().SpecificConfigContainer().BuyWorker,
        Parent().SpecificConfigContainer().Parameters, Parent().UserDataContainer().Resource(),
        RareItemsInfoProvider(), CardInfoProvider());
    formulaStateViews_ = std::make_unique<state::FormulaStateViews>(
        Parent().UserDataContainer(), Parent().SpecificConfigContainer(), Parent().GlobalUserDataContainer(),
        Parent().GlobalConfigContainer());
    formulaEngine_ = std::make_unique<balance::FormulaEngine>(
        formulaStateViews_->Variables(), Parent().UserDataContainer().Persistent(), ZonesService(),
        Parent().EventsService(), WorkerInfoProvider());
    shaftFormulaInfo_ = std::make_unique<balance::ShaftFormulaInfo>(FormulaEngine());
    chestFormulaInfo_ = std::make_unique<balance::ChestFormulaInfo>(FormulaEngine());
    randomCardsService_ = std::make_unique<balance::RandomCardsService>(
        CardInfoProvider(), FormulaEngine(), Parent().GlobalUserDataContainer().BalanceVersionData(),
        Parent().UserDataContainer().ChestHistory(), ChestFormulaInfo(),
        platform::device::RandomSource::Current());
    mysteryBarrelFormulaInfo_ = std::make_unique<balance::MysteryBarrelFormulaInfo>(
        FormulaEngine(), std::vector<platform::reactive::Observable<platform::reactive::Unit>>{
                             Parent().SpecificConfigContainer().OnInitialized(),
                             Parent().GlobalConfigContainer().OnInitialized()});
    shaftAutomationNeeds_ =
        std::make_unique<field::ShaftAutomationNeeds>(Field(), ShaftAutomationInfoCalculator());
    shaftBonusLevelFormulaInfo_ = std::make_unique<balance::ShaftBonusLevelFormulaInfo>(
        FormulaEngine(), Parent().SpecificConfigContainer().ShaftBonusLevelMagicDustFormulas,
        Parent().SpecificConfigContainer().ShaftBonusLevels, Parent().UserDataContainer().Persistent(),
        Parent().UserDataContainer().Resource(), CardInfoProvider(), *shaftAutomationNeeds_);
    rewardFromRockFillFormulaInfo_ =
        std::make_unique<balance::RewardFromRockFillFormulaInfo>(FormulaEngine());
    eventRatingFormulaInfo_ = std::make_unique<balance::EventRatingFormulaInfo>(FormulaEngine());
    eventCrownRewardFormulaInfo_ = std::make_unique<balance::EventCrownRewardFormulaInfo>(FormulaEngine());
    storageMiniGameFormulaInfo_ = std::make_unique<balance::StorageMiniGameFormulaInfo>(FormulaEngine());
    universalRewardFormulaInfo_ = std::make_unique<balance::UniversalRewardFormulaInfo>(FormulaEngine());
    rewardViewInfoService_ = std::make_unique<config::RewardViewInfoService>(
        Parent().SpecificConfigContainer().Chests, Parent().SpecificConfigContainer().Cards,
        Parent().SpecificConfigContainer().Shop, [this](const std::string& formula) {
            return UniversalRewardFormulaInfo().ParseResourceValueFormula(formula)();
        });
    randomScrollsFormulaInfo_ = std::make_unique<balance::RandomScrollsFormulaInfo>(FormulaEngine());
    chainPromotionFormulaInfo_ = std::make_unique<balance::ChainPromotionFormulaInfo>(FormulaEngine());
    historyWeightFormulaInfo_ = std::make_unique<balance::HistoryWeightFormulaInfo>(FormulaEngine());
    if (!events::EventsService::IsMainMode()) {
        eventRewardFromRockFormulaInfo_ = std::make_unique<balance::EventRewardFromRockFormulaInfo>(
            FormulaEngine(), RewardFromRockFillFormulaInfo());
        eventChestFormulaInfo_ = std::make_unique<balance::EventChestFormulaInfo>(FormulaEngine());
    }
    shaftCalculatedInfoProvider_ = std::make_unique<balance::ShaftCalculatedInfoProvider>(
        ShaftFormulaInfo(), CardInfoProvider(), Parent().SpecificConfigContainer().Shafts,
        Parent().SpecificConfigContainer().ShaftBonusLevels,
        Parent().SpecificConfigContainer().OnInitialized(), ZonesService(),
        Parent().UserDataContainer().Persistent(), LegendaryItemsInfoProvider());
    scrollsInfoProvider_ = std::make_unique<balance::ScrollsInfoProvider>(
        RandomScrollsFormulaInfo(), Parent().GlobalConfigContainer(), RareItemsInfoProvider(),
        Parent().GlobalUserDataContainer().GlobalResources());
    cannonInfoProvider_ = std::make_unique<balance::CannonInfoProvider>(
        Parent().SpecificConfigContainer().Parameters, Parent().UserDataContainer().Persistent(),
        Parent().UserDataContainer().MysteryBarrelData(), CardInfoProvider(), ZonesService());
    freeTimeAccelerationInfo_ = std::make_unique<balance::FreeTimeAccelerationInfo>(
        Parent().UserDataContainer().Shop(), Parent().SpecificConfigContainer().Shop);
    spawnPositionProvider_ = std::make_unique<field::SpawnPositionProvider>(Field());
    baseTransition_ =
        std::make_unique<field::BaseTransition>(Field(), ZonesService(), SpawnPositionProvider());
    // The window stack is built after the field; until it is, the field counts as what the player sees.
    barrelArrivalView_ =
        std::make_unique<field::view::WorldBarrelArrivalView>(EntityWorldViewSpawner(), [this] {
            return windowController_ == nullptr || windowController_->IsOnlyNotClosableWindowsOpened();
        });
    barrelSpawner_ =
        std::make_unique<field::BarrelSpawner>(Field(), *barrelArrivalView_, SpawnPositionProvider(),
                                               [this] { return Parent().ReloadService().IsReloading(); });
    paidWorkerSpawner_ = std::make_unique<field::PaidWorkerSpawner>(
        BarrelSpawner(), WorkerInfoProvider(), LevelStateProvider(), Parent().UserDataContainer(),
        LevelStateChanged());
    // The game's events go through the analytics front, which holds them until the controller is up.
    analytics::IAnalytics& gameAnalytics = analytics::AnalyticsController::Instance();
    miniGameEvents_ = std::make_unique<analytics::MiniGameEvents>(gameAnalytics);
    resourceGiver_ = std::make_unique<meta::rewards::ResourceGiver>(
        gameAnalytics, Parent().UserDataContainer(), Parent().GlobalUserDataContainer(),
        Parent().UserDataContainer(), Parent().GlobalUserDataContainer(), Parent().GlobalUserDataContainer(),
        Parent().GlobalUserDataContainer(), Parent().UserDataContainer(), Parent().GlobalUserDataContainer(),
        Parent().GlobalUserDataContainer(), *miniGameEvents_);
    resourceUtility_ = std::make_unique<meta::rewards::ResourceUtility>(Parent().GlobalUserDataContainer(),
                                                                        Parent().UserDataContainer());
    resourceTaker_ = std::make_unique<meta::rewards::ResourceTaker>(ResourceUtility());
    wheelInfoService_ = std::make_unique<balance::WheelInfoService>(
        Parent().UserDataContainer().Persistent(), Parent().UserDataContainer().Wheel(),
        Parent().SpecificConfigContainer().Wheel, Parent().SecondTickerService(), TimeAccelerationService(),
        BarrelSpawner(), UniversalRewardFormulaInfo(), ResourceGiver());
    surpriseService_ = std::make_unique<meta::surprise::SurpriseService>();
    const field::LevelManager::Records levelRecords{Parent().UserDataContainer().Persistent(),
                                                    Parent().UserDataContainer().FirstEnter(),
                                                    Parent().UserDataContainer().Level(),
                                                    Parent().UserDataContainer().TutorialData(),
                                                    Parent().UserDataContainer(),
                                                    Parent().UserDataContainer(),
                                                    Parent().GlobalUserDataContainer().MiscData(),
                                                    Parent().GlobalUserDataContainer().BalanceVersionData(),
                                                    Parent().GlobalUserDataContainer()};
    levelManager_ = std::make_unique<field::LevelManager>(
        Field(), EntityStateChanged(), Parent().LevelDataContainer(), levelRecords, LevelStateProvider(),
        Parent().EventsService(), [this] { return Parent().ReloadService().VersionUpgradeReload(); },
        SurpriseService());
    BindCameraAndInput();
    BindDragService();
    BindLevelServices();
    BindDropAndEffects();
    BindBalloonsAndBanners();
    BindRewards();
    BindTapsPortalAndSound();
    BindFieldPopups();
    BindHud();
}

// The views of the field's entities: the scene nodes they hang under, the world and overlay view
// spawners with their templates, the ground of the level and the black cover of the interface.
void GameContext::BindEntityViews() {
    platform::engine::GameObject& world = Owner().CreateChild("WorldEntityContainer");
    worldEntityContainer_ = &world.AddComponent<field::WorldEntityContainer>();
    worldEntityContainer_->SetContainers(&world.CreateChild("WallsContainer"),
                                         &world.CreateChild("CommonContainer"));
    entityUiViewTemplates_ = std::make_unique<platform::engine::ViewTemplateRegistry>();
    field::view::EntityUiViewTemplates::Register(*entityUiViewTemplates_);
    entityWorldViewSpawner_ = std::make_unique<field::view::EntityWorldViewSpawner>(
        [this]() -> std::shared_ptr<const field::view::EntityWorldViewProvider> {
            return Parent().AddressablesService().EntityWorldView();
        },
        [this] {
            field::view::WorldViewContext context;
            context.Sprites = Parent().AddressablesService().SpriteProvider();
            context.WorkersAbTest = &Parent().WorkersAbTestService();
            context.Chests = &Parent().SpecificConfigContainer().Chests;
            context.Container = worldEntityContainer_;
            context.RootScene = &Owner().GetScene();
            context.Environment = environmentOptimizations_.get();
            return context;
        },
        Field(),
        [this] { return Parent().UserDataContainer().Level().ReadOnly().WasSurpriseActivedOnLevelStart(); });
    platformSpawner_ = std::make_unique<field::view::PlatformSpawner>(
        Field(),
        [this]() -> std::shared_ptr<const field::view::EntityWorldViewProvider> {
            return Parent().AddressablesService().EntityWorldView();
        },
        [this]() -> std::shared_ptr<const common::ISpriteProvider> {
            return Parent().AddressablesService().SpriteProvider();
        },
        Owner().GetScene());
    entityUiViewSpawner_ = std::make_unique<field::view::EntityUiViewSpawner>(
        Field(), Parent().UIProvider().WorldUIRoot(),
        [this]() -> std::shared_ptr<const field::view::EntityUIViewProvider> {
            return Parent().AddressablesService().EntityUIView();
        },
        *entityUiViewTemplates_);
    uiBlackoutService_ = std::make_unique<ui::UIBlackoutService>(Parent().UIProvider());
    entityUiPresentation_ = std::make_unique<field::view::EntityUiPresentation>(
        EntityUiViewSpawner(), [this]() -> const platform::world::Camera* {
            return worldCamera_ != nullptr ? &worldCamera_->Camera() : nullptr;
        });
}

}  // namespace tobrins::startup
