/*
 * Builds the services of the field scene in one pass, in dependency order, and keeps them in the
 * module's owning pointers. Later steps take earlier services through the module's own accessors,
 * so moving a step above one it reads would ask for an object that is not there yet. Stored data
 * and configs come from the parent context, whose modules must therefore be ready first. The
 * choice between main game and event decides the locale texts, the source of card unlock levels,
 * the unlock checker and the damage and health provider.
 */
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
#include "startup/ApplicationEventsService.h"
#include "startup/ApproveService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/EventConfigContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialService.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "ui/root/PauseWindowController.h"
#include "ui/root/UIProvider.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tobrins::startup {

// Stores the context only; the services stay empty until Bind runs.
FieldModule::FieldModule(GameContext& ctx) : ctx_(ctx) {}

// Defined here because the owning pointers need the complete types to delete their objects, and
// the header only declares those types.
FieldModule::~FieldModule() = default;

// The conversion to the interface needs the full definition of the provider, which is included
// here and not in the header. Health and damage are both served by the one object.
balance::IEntityHealthInfoProvider& FieldModule::IEntityHealthInfoProvider() const {
    return EntityDamageAndHealthInfoProvider();
}

balance::IEntityDamageInfoProvider& FieldModule::IEntityDamageInfoProvider() const {
    return EntityDamageAndHealthInfoProvider();
}

// Run it once per module: a second run would replace the services one by one and destroy objects
// to which others may still hold references.
void FieldModule::Bind() {
    portalRewardsService_ = std::make_unique<meta::rewards::PortalRewardsService>(
        ctx_.Parent().Records().SpecificConfigContainer().PortalReward,
        ctx_.Parent().Records().SpecificConfigContainer().Parameters,
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().UserDataContainer());
    // The mode is asked again at each branch of this method, so it must not change while Bind
    // runs, or main game and event pieces would be mixed.
    if (events::EventsService::IsMainMode()) {
        localeInfo_ = std::make_unique<balance::MainLocaleInfo>();
    } else {
        localeInfo_ = std::make_unique<balance::EventLocaleInfo>();
    }
    entityStateChanged_ = std::make_unique<field::EntityStateChanged>();
    levelStateChanged_ = std::make_unique<field::LevelStateChanged>();
    tutorialNodeServices_ = std::make_unique<tutorial::TutorialNodeServices>();
    // The tutorial data pointer is set before the struct is given to the tutorial service.
    // Services that are built after the field are added later through MutableTutorialNodeServices.
    tutorialNodeServices_->UserDataContainer = &ctx_.Parent().Records().UserDataContainer().TutorialData();
    // Approve mode is passed as a closure, so the tutorial sees its state at the time of asking
    // and not the one at binding.
    tutorialService_ = std::make_unique<tutorial::TutorialService>(
        ctx_.Parent().Content().ITutorialLoader(), ctx_.Parent().Records().UserDataContainer().TutorialData(),
        [this] { return ctx_.Parent().Reload().ApproveService().IsInApproveMode(); }, *tutorialNodeServices_);
    // Comes early because the card upgrades, the damage booster, the shaft automation and the
    // zones below all take this provider.
    cardInfoProvider_ = std::make_unique<balance::CardInfoProvider>(
        ctx_.Parent().Records().UserDataContainer().Resource(),
        ctx_.Parent().Records().IMechanicsDataProvider(),
        ctx_.Parent().Records().SpecificConfigContainer().Cards,
        ctx_.Parent().Records().SpecificConfigContainer().CardsUpgradeCosts,
        ctx_.Parent().Records().SpecificConfigContainer().CardsUpgradeRewards);
    if (events::EventsService::IsMainMode()) {
        // Only the main game sets this source, which answers from the portal rewards. The closure
        // goes through the accessor on each call, so it depends on the module staying in place.
        cardInfoProvider_->SetUnlockLevelSource(
            [this](const std::string& id) { return PortalRewardsService().GetCardUnlockLevel(id); });
    }
    // Card facts reach the upgrade service through two closures, so cost and crystal reward are
    // worked out for the card's state at the moment of the call.
    upgradeCardService_ = std::make_unique<meta::cards::UpgradeCardService>(
        ctx_.Parent().Records().UserDataContainer().Resource(),
        meta::cards::UpgradeCardService::CardInfo{
            [this](const std::string& id) {
                const balance::CardInfoProvider::UpgradeInfo info = CardInfoProvider().GetCardUpgradeInfo(id);
                // The fields are filled by position: cards held, cards needed, price, then whether
                // the card is at its top level. With 3 cards held, 10 needed and a price of 50 on
                // a card below the top, the result is {3, 10, 50, false}.
                return meta::cards::UpgradeCardService::UpgradeCost{info.CurrentCards, info.TargetCards,
                                                                    info.UpgradePrice,
                                                                    CardInfoProvider().IsAtTopLevel(id)};
            },
            [this](const std::string& id) { return CardInfoProvider().GetCardUpgradeCrystalReward(id); }},
        ctx_.Parent().Records().ICrystalResourceProvider());
    damageBoosterInfoProvider_ = std::make_unique<balance::EntityDamageBoosterInfoProvider>(
        ctx_.Parent().Records().SpecificConfigContainer().Cards,
        ctx_.Parent().Records().UserDataContainer().Resource(), CardInfoProvider());
    shaftAutomationInfoCalculator_ = std::make_unique<field::ShaftAutomationInfoCalculator>(
        ctx_.Parent().Records().SpecificConfigContainer().ShaftAutomateRequirements,
        ctx_.Parent().Records().UserDataContainer().Persistent(), ctx_.Parent().Records().UserDataContainer(),
        CardInfoProvider(), ctx_.Parent().Records().IMechanicsDataProvider());
    dailyJettonsInfoService_ = std::make_unique<balance::DailyJettonsInfoService>(
        ctx_.Parent().Records().UserDataContainer().MiniGame(),
        ctx_.Parent().Records().SpecificConfigContainer().MiniGame,
        ctx_.Parent().Platform().SecondTickerService());
    gemsInfoProvider_ = std::make_unique<balance::GemsInfoProvider>(
        ctx_.Parent().Records().GlobalConfigContainer(),
        ctx_.Parent().Records().SpecificConfigContainer().Shop,
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().GlobalUserDataContainer().ShopData(), ctx_.Parent().Records().CriteriaInfo(),
        ctx_.Parent().Events().EventsService());
    magicLevelInfoProvider_ = std::make_unique<balance::MagicLevelInfoProvider>(
        ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().Records().GlobalConfigContainer());
    // The global user data container fills two separate parameters here, so the repeated argument
    // is not a duplicate to remove.
    rareItemsInfoProvider_ = std::make_unique<balance::RareItemsInfoProvider>(
        ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().Records().GlobalConfigContainer(),
        ctx_.Parent().Records().GlobalUserDataContainer(),
        ctx_.Parent().Records().GlobalUserDataContainer().GlobalResources());
    legendaryItemsInfoProvider_ = std::make_unique<balance::LegendaryItemsInfoProvider>(
        ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().Records().GlobalUserDataContainer(),
        ctx_.Parent().Records().GlobalConfigContainer(),
        ctx_.Parent().Records().SpecificConfigContainer().Parameters);
    // Takes the rare items provider built above together with the resources an upgrade touches;
    // the legendary service below is wired in the same way from its own provider.
    rareItemUpgradeService_ = std::make_unique<balance::RareItemUpgradeService>(
        RareItemsInfoProvider(), ctx_.Parent().Records().ICrystalResourceProvider(),
        ctx_.Parent().Records().IMagicLevelResourceProvider(),
        ctx_.Parent().Records().IHiddenMagicPointsResourceProvider());
    legendaryItemUpgradeService_ = std::make_unique<balance::LegendaryItemUpgradeService>(
        LegendaryItemsInfoProvider(), ctx_.Parent().Records().IMysteryPageResourceProvider(),
        ctx_.Parent().Records().IMagicLevelResourceProvider(),
        ctx_.Parent().Records().IHiddenMagicPointsResourceProvider());
    levelStateProvider_ = std::make_unique<field::LevelStateProvider>();
    pauseWindowController_ = std::make_unique<ui::PauseWindowController>(
        ctx_.Parent().Interface().UIProvider(),
        ctx_.Parent().Platform().ApplicationEventsService().ApplicationPause());
    timeAccelerationService_ = std::make_unique<meta::downtime::TimeAccelerationService>();
    // The field has to exist before the worker facts, the neighbour and pathfinding services and
    // the zones, all of which receive it by accessor just below.
    field_ = std::make_unique<field::Field>();
    workersOnFieldFacts_ = std::make_unique<field::WorkersOnFieldFacts>(Field(), LevelStateProvider());
    neighbourInfoService_ = std::make_unique<field::NeighbourInfoService>(Field());
    // Pathfinding takes the neighbour service as well as the field, so it must stay after both.
    pathfindingInfoService_ =
        std::make_unique<field::PathfindingInfoService>(Field(), NeighbourInfoService());
    // Needs the field, the cards and the entity state signal, and is itself needed by the event's
    // unlock checker and by either damage and health provider. That fixes its place between the
    // two groups.
    zonesService_ =
        std::make_unique<field::ZonesService>(Field(), CardInfoProvider(), EntityStateChanged(),
                                              ctx_.Parent().Records().SpecificConfigContainer().Zones,
                                              ctx_.Parent().Records().UserDataContainer().Persistent(),
                                              ctx_.Parent().Records().UserDataContainer().Level());
    if (events::EventsService::IsMainMode()) {
        // The main game's checker works from the player's stored data and the portal rewards, with
        // no need of the zones.
        cardsUnlockChecker_ = std::make_unique<meta::cards::MainCardsUnlockChecker>(
            ctx_.Parent().Records().UserDataContainer().Persistent(),
            ctx_.Parent().Records().UserDataContainer().Resource(), PortalRewardsService());
    } else {
        meta::cards::EventCardsUnlockChecker::Sources unlockSources;
        // The stream is fetched right now, so the zones service must already be built. The three
        // sources after it are closures that are read only when the checker asks.
        unlockSources.zoneDataFilled = ZonesService().ZoneDataFilledStream();
        unlockSources.topmostZoneNumber = [this] { return ZonesService().CurrentTopmostZone().ZoneNumber; };
        unlockSources.activatedShafts = [this] {
            return ctx_.Parent().Records().UserDataContainer().Level().ReadOnly().ActivatedShafts();
        };
        unlockSources.cardUnlock = [this] {
            // The raw pointer does not keep the config alive, and the closure fetches it afresh on
            // each call.
            return ctx_.Parent().Records().EventConfigContainer().CardUnlock().get();
        };
        // The sources are moved into the checker, so unlockSources must not be read after this
        // line.
        cardsUnlockChecker_ = std::make_unique<meta::cards::EventCardsUnlockChecker>(
            std::move(unlockSources), ctx_.Parent().Records().UserDataContainer().Resource());
    }
    // Stays last because both variants take the zones, the legendary and rare items and the damage
    // booster.
    if (events::EventsService::IsMainMode()) {
        // Persistent data, statistics and remote config are passed by address, unlike the
        // references around them, and only in the main game.
        entityDamageAndHealthInfoProvider_ = std::make_unique<balance::MainEntityDamageAndHealthInfoProvider>(
            ctx_.Parent().Records().SpecificConfigContainer().DamageAndHealth,
            ctx_.Parent().Records().SpecificConfigContainer().DamageAndHealthModifier,
            ctx_.Parent().Records().SpecificConfigContainer().Parameters, ZonesService(),
            LegendaryItemsInfoProvider(), RareItemsInfoProvider(),
            &ctx_.Parent().Records().UserDataContainer().Persistent(),
            &ctx_.Parent().Records().GlobalUserDataContainer().Statistics(),
            ctx_.Parent().Records().CampaignsService(),
            &ctx_.Parent().RemoteConfig().FirebaseRemoteConfigContainer(), DamageBoosterInfoProvider());
    } else {
        // The pointer's type is the main game's provider, so the event's class has to derive from
        // it for this assignment to compile. Callers of the accessor then need not know the mode.
        entityDamageAndHealthInfoProvider_ = std::make_unique<balance::EventEntityHealthInfoProvider>(
            ctx_.Parent().Records().SpecificConfigContainer().DamageAndHealth,
            ctx_.Parent().Records().SpecificConfigContainer().Parameters,
            ctx_.Parent().Records().EventConfigContainer(), ZonesService(), LegendaryItemsInfoProvider(),
            RareItemsInfoProvider(), ctx_.Parent().Records().CampaignsService(), DamageBoosterInfoProvider());
    }
}

}  // namespace tobrins::startup
