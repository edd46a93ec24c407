#include "startup/roots/game/FieldModule.h"

#include "balance/CardInfoProvider.h"
#include "balance/DailyJettonsInfoService.h"
#include "balance/EntityDamageBoosterInfoProvider.h"
#include "balance/EventEntityHealthInfoProvider.h"
#include "balance/EventLocaleInfo.h"
#include "balance/GemsInfoProvider.h"
#include "balance/LegendaryItemUpgradeService.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/MainEntityDamageAndHealthInfoProvider.h"
#include "balance/MainLocaleInfo.h"
#include "balance/RareItemUpgradeService.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/SecondTickerService.h"
#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/LevelStateChanged.h"
#include "field/LevelStateProvider.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/WorkersOnFieldFacts.h"
#include "field/ZonesService.h"
#include "meta/cards/EventCardsUnlockChecker.h"
#include "meta/cards/MainCardsUnlockChecker.h"
#include "meta/cards/UpgradeCardService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/PortalRewardsService.h"
#include "promotions/CriteriaInfo.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/GameContext.h"
#include "state/EventConfigContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialService.h"
#include "ui/root/PauseWindowController.h"
#include "ui/root/UIProvider.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tobrins::startup {

FieldModule::FieldModule(GameContext& ctx) : ctx_(ctx) {}

FieldModule::~FieldModule() = default;

balance::IEntityHealthInfoProvider& FieldModule::IEntityHealthInfoProvider() const {
    return EntityDamageAndHealthInfoProvider();
}

balance::IEntityDamageInfoProvider& FieldModule::IEntityDamageInfoProvider() const {
    return EntityDamageAndHealthInfoProvider();
}

void FieldModule::Bind() {
    portalRewardsService_ = std::make_unique<meta::rewards::PortalRewardsService>(
        ctx_.Parent().SpecificConfigContainer().PortalReward,
        ctx_.Parent().SpecificConfigContainer().Parameters, ctx_.Parent().UserDataContainer().Persistent(),
        ctx_.Parent().UserDataContainer());
    if (events::EventsService::IsMainMode()) {
        localeInfo_ = std::make_unique<balance::MainLocaleInfo>();
    } else {
        localeInfo_ = std::make_unique<balance::EventLocaleInfo>();
    }
    entityStateChanged_ = std::make_unique<field::EntityStateChanged>();
    levelStateChanged_ = std::make_unique<field::LevelStateChanged>();
    tutorialService_ = std::make_unique<tutorial::TutorialService>();
    cardInfoProvider_ = std::make_unique<balance::CardInfoProvider>(
        ctx_.Parent().UserDataContainer().Resource(), ctx_.Parent().IMechanicsDataProvider(),
        ctx_.Parent().SpecificConfigContainer().Cards,
        ctx_.Parent().SpecificConfigContainer().CardsUpgradeCosts,
        ctx_.Parent().SpecificConfigContainer().CardsUpgradeRewards);
    upgradeCardService_ = std::make_unique<meta::cards::UpgradeCardService>(
        ctx_.Parent().UserDataContainer().Resource(),
        meta::cards::UpgradeCardService::CardInfo{
            [this](const std::string& id) {
                const balance::CardInfoProvider::UpgradeInfo info = CardInfoProvider().GetCardUpgradeInfo(id);
                return meta::cards::UpgradeCardService::UpgradeCost{info.CurrentCards, info.TargetCards,
                                                                    info.UpgradePrice,
                                                                    CardInfoProvider().IsAtTopLevel(id)};
            },
            [this](const std::string& id) { return CardInfoProvider().GetCardUpgradeCrystalReward(id); }},
        ctx_.Parent().ICrystalResourceProvider());
    damageBoosterInfoProvider_ = std::make_unique<balance::EntityDamageBoosterInfoProvider>(
        ctx_.Parent().SpecificConfigContainer().Cards, ctx_.Parent().UserDataContainer().Resource(),
        CardInfoProvider());
    shaftAutomationInfoCalculator_ = std::make_unique<field::ShaftAutomationInfoCalculator>(
        ctx_.Parent().SpecificConfigContainer().ShaftAutomateRequirements,
        ctx_.Parent().UserDataContainer().Persistent(), ctx_.Parent().UserDataContainer(), CardInfoProvider(),
        ctx_.Parent().IMechanicsDataProvider());
    dailyJettonsInfoService_ = std::make_unique<balance::DailyJettonsInfoService>(
        ctx_.Parent().UserDataContainer().MiniGame(), ctx_.Parent().SpecificConfigContainer().MiniGame,
        ctx_.Parent().SecondTickerService());
    criteriaInfo_ = std::make_unique<promotions::CriteriaInfo>();
    gemsInfoProvider_ = std::make_unique<balance::GemsInfoProvider>(
        ctx_.Parent().GlobalConfigContainer(), ctx_.Parent().SpecificConfigContainer().Shop,
        ctx_.Parent().UserDataContainer().Persistent(), ctx_.Parent().GlobalUserDataContainer().ShopData(),
        *criteriaInfo_, ctx_.Parent().EventsService());
    magicLevelInfoProvider_ = std::make_unique<balance::MagicLevelInfoProvider>(
        ctx_.Parent().GlobalUserDataContainer(), ctx_.Parent().GlobalConfigContainer());
    rareItemsInfoProvider_ = std::make_unique<balance::RareItemsInfoProvider>(
        ctx_.Parent().GlobalUserDataContainer(), ctx_.Parent().GlobalConfigContainer(),
        ctx_.Parent().GlobalUserDataContainer(), ctx_.Parent().GlobalUserDataContainer().GlobalResources());
    legendaryItemsInfoProvider_ = std::make_unique<balance::LegendaryItemsInfoProvider>(
        ctx_.Parent().GlobalUserDataContainer(), ctx_.Parent().GlobalUserDataContainer(),
        ctx_.Parent().GlobalConfigContainer(), ctx_.Parent().SpecificConfigContainer().Parameters);
    rareItemUpgradeService_ = std::make_unique<balance::RareItemUpgradeService>(
        RareItemsInfoProvider(), ctx_.Parent().ICrystalResourceProvider(),
        ctx_.Parent().IMagicLevelResourceProvider(), ctx_.Parent().IHiddenMagicPointsResourceProvider());
    legendaryItemUpgradeService_ = std::make_unique<balance::LegendaryItemUpgradeService>(
        LegendaryItemsInfoProvider(), ctx_.Parent().IMysteryPageResourceProvider(),
        ctx_.Parent().IMagicLevelResourceProvider(), ctx_.Parent().IHiddenMagicPointsResourceProvider());
    levelStateProvider_ = std::make_unique<field::LevelStateProvider>();
    pauseWindowController_ = std::make_unique<ui::PauseWindowController>(
        ctx_.Parent().UIProvider(), ctx_.Parent().ApplicationEventsService().ApplicationPause());
    timeAccelerationService_ = std::make_unique<meta::downtime::TimeAccelerationService>();
    field_ = std::make_unique<field::Field>();
    workersOnFieldFacts_ = std::make_unique<field::WorkersOnFieldFacts>(Field(), LevelStateProvider());
    neighbourInfoService_ = std::make_unique<field::NeighbourInfoService>(Field());
    pathfindingInfoService_ =
        std::make_unique<field::PathfindingInfoService>(Field(), NeighbourInfoService());
    zonesService_ = std::make_unique<field::ZonesService>(
        Field(), CardInfoProvider(), EntityStateChanged(), ctx_.Parent().SpecificConfigContainer().Zones,
        ctx_.Parent().UserDataContainer().Persistent(), ctx_.Parent().UserDataContainer().Level());
    if (events::EventsService::IsMainMode()) {
        cardsUnlockChecker_ = std::make_unique<meta::cards::MainCardsUnlockChecker>(
            ctx_.Parent().UserDataContainer().Persistent(), ctx_.Parent().UserDataContainer().Resource(),
            PortalRewardsService());
    } else {
        meta::cards::EventCardsUnlockChecker::Sources unlockSources;
        unlockSources.zoneDataFilled = ZonesService().ZoneDataFilledStream();
        unlockSources.topmostZoneNumber = [this] { return ZonesService().CurrentTopmostZone().ZoneNumber; };
        unlockSources.activatedShafts = [this] {
            return ctx_.Parent().UserDataContainer().Level().ReadOnly().ActivatedShafts();
        };
        unlockSources.cardUnlock = [this] { return ctx_.Parent().EventConfigContainer().CardUnlock().get(); };
        cardsUnlockChecker_ = std::make_unique<meta::cards::EventCardsUnlockChecker>(
            std::move(unlockSources), ctx_.Parent().UserDataContainer().Resource());
    }
    if (events::EventsService::IsMainMode()) {
        entityDamageAndHealthInfoProvider_ = std::make_unique<balance::MainEntityDamageAndHealthInfoProvider>(
            ctx_.Parent().SpecificConfigContainer().DamageAndHealth,
            ctx_.Parent().SpecificConfigContainer().DamageAndHealthModifier,
            ctx_.Parent().SpecificConfigContainer().Parameters, ZonesService(), LegendaryItemsInfoProvider(),
            RareItemsInfoProvider(), &ctx_.Parent().UserDataContainer().Persistent(),
            &ctx_.Parent().GlobalUserDataContainer().Statistics(), ctx_.Parent().CampaignsService(),
            &ctx_.Parent().FirebaseRemoteConfigContainer(), DamageBoosterInfoProvider());
    } else {
        entityDamageAndHealthInfoProvider_ = std::make_unique<balance::EventEntityHealthInfoProvider>(
            ctx_.Parent().SpecificConfigContainer().DamageAndHealth,
            ctx_.Parent().SpecificConfigContainer().Parameters, ctx_.Parent().EventConfigContainer(),
            ZonesService(), LegendaryItemsInfoProvider(), RareItemsInfoProvider(),
            ctx_.Parent().CampaignsService(), DamageBoosterInfoProvider());
    }
}

}  // namespace tobrins::startup
