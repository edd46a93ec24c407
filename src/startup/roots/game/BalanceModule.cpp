/*
 * Builds the scene's balance readers, spawners, resource services, surprise draw and level
 * manager, each from objects built before it or from other modules of the context. Bind runs top
 * to bottom in dependency order: worker info and state views feed the formula engine, the engine
 * feeds the formula readers, and those feed the providers and services. BindSurprise is a second
 * phase that reuses the history, the giver and the level manager from the first. Values that may
 * change or appear later are passed as callbacks and looked up when called.
 */
#include "startup/roots/game/BalanceModule.h"

#include "analytics/AnalyticsController.h"
#include "analytics/IAnalytics.h"
#include "analytics/MiniGameEvents.h"
#include "balance/CannonInfoProvider.h"
#include "balance/CardInfoProvider.h"
#include "balance/ChainPromotionFormulaInfo.h"
#include "balance/ChestFormulaInfo.h"
#include "balance/EventChestFormulaInfo.h"
#include "balance/EventCrownRewardFormulaInfo.h"
#include "balance/EventRatingFormulaInfo.h"
#include "balance/EventRewardFromRockFormulaInfo.h"
#include "balance/FormulaEngine.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/HistoryWeightFormulaInfo.h"
#include "balance/LegendaryItemsInfoProvider.h"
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
#include "balance/SurpriseHistory.h"
#include "balance/SurpriseScores.h"
#include "balance/SurpriseWeightFormulaInfo.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "balance/WheelInfoService.h"
#include "balance/WorkerInfoProvider.h"
#include "common/SecondTickerService.h"
#include "config/RewardViewInfoService.h"
#include "events/EventsService.h"
#include "field/BarrelSpawner.h"
#include "field/BaseTransition.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/LevelManager.h"
#include "field/LevelStateChanged.h"
#include "field/LevelStateProvider.h"
#include "field/PaidWorkerSpawner.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/ShaftAutomationNeeds.h"
#include "field/SpawnPositionProvider.h"
#include "field/SurpriseRewardsActivationService.h"
#include "field/WorkersOnFieldFacts.h"
#include "field/ZonesService.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/WorldBarrelArrivalView.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/ResourceTaker.h"
#include "meta/rewards/ResourceUtility.h"
#include "meta/surprise/SurpriseInfoProvider.h"
#include "meta/surprise/SurpriseRewardsService.h"
#include "meta/surprise/SurpriseService.h"
#include "platform/device/RandomSource.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/FormulaStateViews.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/surprise/SurprisePopupController.h"
#include "ui/rewards/ChestService.h"
#include "ui/window/WindowController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tobrins::startup {

namespace {

// The surprise as the game scene runs it: a level is armed only while the mode's popup table can
// make the surprise popup, since without it the boxes could be drawn but never opened.
class SceneSurpriseService final : public meta::surprise::SurpriseService {
public:
    // Both arguments are taken by value and moved on, the services to the base class and the popup
    // test to this one.
    SceneSurpriseService(Services services, std::function<bool()> canShowPopup)
        : SurpriseService(std::move(services)), canShowPopup_(std::move(canShowPopup)) {}

    // The popup test runs first, so the base class is not asked at all when the popup cannot be
    // made. Nothing is cached: the answer may change between two calls as the popup table comes or
    // goes.
    bool IsSurpriseActive() const override { return canShowPopup_() && SurpriseService::IsSurpriseActive(); }

private:
    // Called without a check for emptiness, and an empty std::function throws when called, so a
    // real callable must be given.
    std::function<bool()> canShowPopup_;
};

}  // namespace

BalanceModule::BalanceModule(GameContext& ctx) : ctx_(ctx) {}

// Members are destroyed in the reverse of their declaration order in the header, not in the
// reverse of the order in Bind.
BalanceModule::~BalanceModule() = default;

// Hands out the same engine under its interface type. The conversion needs the full class
// definition, which the header does not have, so the body sits here.
balance::IFormulaEngine& BalanceModule::IFormulaEngine() const {
    return FormulaEngine();
}

// The shaft info interface is served by the calculated provider, so both accessors lead to one
// object.
balance::IShaftInfoProvider& BalanceModule::IShaftInfoProvider() const {
    return ShaftCalculatedInfoProvider();
}

// The order of the steps is the contract: constructors receive references to objects made above
// them, so a step moved above its dependency would ask for an object that is not there yet. The
// field, records, events, reload and platform modules must already provide what is read here
// directly.
void BalanceModule::Bind() {
    // Comes first because the formula engine below takes it. The workers-on-field facts are
    // dereferenced without a check, so the field module must have made them by now.
    workerInfoProvider_ = std::make_unique<balance::WorkerInfoProvider>(
        *ctx_.Field().FindWorkersOnFieldFacts(), ctx_.Field().ZonesService(),
        ctx_.Parent().Records().SpecificConfigContainer().BuyWorker,
        ctx_.Parent().Records().SpecificConfigContainer().Parameters,
        ctx_.Parent().Records().UserDataContainer().Resource(), ctx_.Field().RareItemsInfoProvider(),
        ctx_.Field().CardInfoProvider());
    // Kept as a member rather than a local, since the engine is built from the variables it
    // exposes.
    formulaStateViews_ = std::make_unique<state::FormulaStateViews>(
        ctx_.Parent().Records().UserDataContainer(), ctx_.Parent().Records().SpecificConfigContainer(),
        ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().Records().GlobalConfigContainer());
    formulaEngine_ = std::make_unique<balance::FormulaEngine>(
        formulaStateViews_->Variables(), ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Field().ZonesService(), ctx_.Parent().Events().EventsService(), WorkerInfoProvider());
    // From here on come the readers that parse or evaluate through the engine; each takes the
    // engine made just above.
    shaftFormulaInfo_ = std::make_unique<balance::ShaftFormulaInfo>(FormulaEngine());
    chestFormulaInfo_ = std::make_unique<balance::ChestFormulaInfo>(FormulaEngine());
    // Needs the chest formulas from the line before as well as the engine, so it cannot move up
    // among the plain readers.
    randomCardsService_ = std::make_unique<balance::RandomCardsService>(
        ctx_.Field().CardInfoProvider(), FormulaEngine(),
        ctx_.Parent().Records().GlobalUserDataContainer().BalanceVersionData(),
        ctx_.Parent().Records().UserDataContainer().ChestHistory(), ChestFormulaInfo(),
        platform::device::RandomSource::Current());
    // Takes the initialization streams of both the specific and the global configuration, so
    // neither container's reload signal is left out.
    mysteryBarrelFormulaInfo_ = std::make_unique<balance::MysteryBarrelFormulaInfo>(
        FormulaEngine(), std::vector<platform::reactive::Observable<platform::reactive::Unit>>{
                             ctx_.Parent().Records().SpecificConfigContainer().OnInitialized(),
                             ctx_.Parent().Records().GlobalConfigContainer().OnInitialized()});
    // Has no accessor of its own in the header; the bonus level formulas below receive it by
    // dereferencing the member.
    shaftAutomationNeeds_ = std::make_unique<field::ShaftAutomationNeeds>(
        ctx_.Field().Field(), ctx_.Field().ShaftAutomationInfoCalculator());
    shaftBonusLevelFormulaInfo_ = std::make_unique<balance::ShaftBonusLevelFormulaInfo>(
        FormulaEngine(), ctx_.Parent().Records().SpecificConfigContainer().ShaftBonusLevelMagicDustFormulas,
        ctx_.Parent().Records().SpecificConfigContainer().ShaftBonusLevels,
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().UserDataContainer().Resource(), ctx_.Field().CardInfoProvider(),
        *shaftAutomationNeeds_);
    rewardFromRockFillFormulaInfo_ =
        std::make_unique<balance::RewardFromRockFillFormulaInfo>(FormulaEngine());
    eventRatingFormulaInfo_ = std::make_unique<balance::EventRatingFormulaInfo>(FormulaEngine());
    eventCrownRewardFormulaInfo_ = std::make_unique<balance::EventCrownRewardFormulaInfo>(FormulaEngine());
    storageMiniGameFormulaInfo_ = std::make_unique<balance::StorageMiniGameFormulaInfo>(FormulaEngine());
    universalRewardFormulaInfo_ = std::make_unique<balance::UniversalRewardFormulaInfo>(FormulaEngine());
    // The callback parses the text and the trailing call evaluates the result at once, so a view
    // gets the value as it stands when asked. The text is parsed again on each call.
    rewardViewInfoService_ = std::make_unique<config::RewardViewInfoService>(
        ctx_.Parent().Records().SpecificConfigContainer().Chests,
        ctx_.Parent().Records().SpecificConfigContainer().Cards,
        ctx_.Parent().Records().SpecificConfigContainer().Shop, [this](const std::string& formula) {
            return UniversalRewardFormulaInfo().ParseResourceValueFormula(formula)();
        });
    randomScrollsFormulaInfo_ = std::make_unique<balance::RandomScrollsFormulaInfo>(FormulaEngine());
    chainPromotionFormulaInfo_ = std::make_unique<balance::ChainPromotionFormulaInfo>(FormulaEngine());
    historyWeightFormulaInfo_ = std::make_unique<balance::HistoryWeightFormulaInfo>(FormulaEngine());
    // Outside the main mode the two event readers are made; in the main mode their pointers stay
    // null and the accessors return nullptr.
    if (!events::EventsService::IsMainMode()) {
        // Builds on the rock fill reader made earlier, which exists in both modes.
        eventRewardFromRockFormulaInfo_ = std::make_unique<balance::EventRewardFromRockFormulaInfo>(
            FormulaEngine(), RewardFromRockFillFormulaInfo());
        eventChestFormulaInfo_ = std::make_unique<balance::EventChestFormulaInfo>(FormulaEngine());
    }
    // Combines the shaft formulas with cards, zones, legendary items and the saved state, and also
    // serves as the shaft info interface.
    shaftCalculatedInfoProvider_ = std::make_unique<balance::ShaftCalculatedInfoProvider>(
        ShaftFormulaInfo(), ctx_.Field().CardInfoProvider(),
        ctx_.Parent().Records().SpecificConfigContainer().Shafts,
        ctx_.Parent().Records().SpecificConfigContainer().ShaftBonusLevels,
        ctx_.Parent().Records().SpecificConfigContainer().OnInitialized(), ctx_.Field().ZonesService(),
        ctx_.Parent().Records().UserDataContainer().Persistent(), ctx_.Field().LegendaryItemsInfoProvider());
    // Depends on the random scroll formulas made above; BindSurprise later uses it to split a
    // scroll total by type.
    scrollsInfoProvider_ = std::make_unique<balance::ScrollsInfoProvider>(
        RandomScrollsFormulaInfo(), ctx_.Parent().Records().GlobalConfigContainer(),
        ctx_.Field().RareItemsInfoProvider(),
        ctx_.Parent().Records().GlobalUserDataContainer().GlobalResources());
    cannonInfoProvider_ = std::make_unique<balance::CannonInfoProvider>(
        ctx_.Parent().Records().SpecificConfigContainer().Parameters,
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().UserDataContainer().MysteryBarrelData(), ctx_.Field().CardInfoProvider(),
        ctx_.Field().ZonesService());
    freeTimeAccelerationInfo_ = std::make_unique<balance::FreeTimeAccelerationInfo>(
        ctx_.Parent().Records().UserDataContainer().Shop(),
        ctx_.Parent().Records().SpecificConfigContainer().Shop);
    // Made before the transition and the barrel spawner, which both take it.
    spawnPositionProvider_ = std::make_unique<field::SpawnPositionProvider>(ctx_.Field().Field());
    baseTransition_ = std::make_unique<field::BaseTransition>(
        ctx_.Field().Field(), ctx_.Field().ZonesService(), SpawnPositionProvider());
    // The window stack is built after the field; until it is, the field counts as what the player sees.
    barrelArrivalView_ = std::make_unique<field::view::WorldBarrelArrivalView>(
        ctx_.EntityViews().EntityWorldViewSpawner(), [this] {
            // The null test must stay on the left, as it guards the second call. With no
            // controller the result is true; with one, it is true only when no closable window is
            // open.
            return ctx_.Windows().FindWindowController() == nullptr ||
                   ctx_.Windows().FindWindowController()->IsOnlyNotClosableWindowsOpened();
        });
    // The reload state is asked through a callback, so the spawner sees the state at the time of
    // the question and not the one at binding.
    barrelSpawner_ = std::make_unique<field::BarrelSpawner>(
        ctx_.Field().Field(), *barrelArrivalView_, SpawnPositionProvider(),
        [this] { return ctx_.Parent().Reload().ReloadService().IsReloading(); });
    // Works on top of the barrel spawner, so it follows it; prices and limits come through the
    // worker info made at the start.
    paidWorkerSpawner_ = std::make_unique<field::PaidWorkerSpawner>(
        BarrelSpawner(), WorkerInfoProvider(), ctx_.Field().LevelStateProvider(),
        ctx_.Parent().Records().UserDataContainer(), ctx_.Field().LevelStateChanged());
    // The game's events go through the analytics front, which holds them until the controller is up.
    analytics::IAnalytics& gameAnalytics = analytics::AnalyticsController::Instance();
    // Shares the analytics front with the resource giver and is itself an argument of the giver,
    // so it comes first.
    miniGameEvents_ = std::make_unique<analytics::MiniGameEvents>(gameAnalytics);
    // The user and the global containers each fill several parameters, so the arguments have to be
    // matched by position when this constructor changes.
    resourceGiver_ = std::make_unique<meta::rewards::ResourceGiver>(
        gameAnalytics, ctx_.Parent().Records().UserDataContainer(),
        ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().Records().UserDataContainer(),
        ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().Records().GlobalUserDataContainer(),
        ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().Records().UserDataContainer(),
        ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().Records().GlobalUserDataContainer(),
        *miniGameEvents_);
    resourceUtility_ = std::make_unique<meta::rewards::ResourceUtility>(
        ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().Records().UserDataContainer());
    // The taker works through the utility built one step earlier.
    resourceTaker_ = std::make_unique<meta::rewards::ResourceTaker>(ResourceUtility());
    // One of the latest steps because it gathers the barrel spawner, the reward formulas and the
    // resource giver, all of which must exist by now.
    wheelInfoService_ = std::make_unique<balance::WheelInfoService>(
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().UserDataContainer().Wheel(),
        ctx_.Parent().Records().SpecificConfigContainer().Wheel,
        ctx_.Parent().Platform().SecondTickerService(), ctx_.Field().TimeAccelerationService(),
        BarrelSpawner(), UniversalRewardFormulaInfo(), ResourceGiver());
    // The surprise's draw, which arms a level at its start: before the level manager.
    RecordsModule& records = ctx_.Parent().Records();
    // Must be made before the draw's services, which take its plain pointer; BindSurprise passes
    // the same history to the payout, so draw and payment share one record.
    surpriseHistory_ =
        std::make_unique<balance::SurpriseHistory>(records.UserDataContainer().GenericHistoryData());
    surpriseWeightFormulaInfo_ = std::make_unique<balance::SurpriseWeightFormulaInfo>(IFormulaEngine());
    surpriseScores_ = std::make_unique<balance::SurpriseScores>(
        records.CriteriaInfo(), ctx_.Field().CardInfoProvider(), records.SpecificConfigContainer().Cards);
    // Collects what the draw needs. The pointers in it are borrowed, and the callbacks read the
    // module's members when called, so those members must live as long as the service.
    meta::surprise::SurpriseService::Services draw;
    draw.Config = &records.SpecificConfigContainer().Surprise;
    // The name records is a reference, so capturing it by reference reaches the records module
    // itself and does not dangle when Bind returns. The level is read anew on each call.
    draw.LevelIndex = [&records] { return records.UserDataContainer().Persistent().ReadOnly().Level(); };
    draw.History = surpriseHistory_.get();
    draw.ParseWeightFormula = [this](const std::string& text) {
        return surpriseWeightFormulaInfo_->ParseWeightFormula(text);
    };
    // The scores are passed as callbacks, so each is computed from the state at the moment of the
    // draw and not frozen here.
    draw.Gems = [this] { return surpriseScores_->Gems(); };
    draw.LegendaryRunes = [this] { return surpriseScores_->LegendaryRunes(); };
    draw.AveragePayment = [this] { return surpriseScores_->AveragePayment(); };
    draw.MagicPoints = [this] { return surpriseScores_->MagicPoints(); };
    // The random source is picked once, at binding; a source made current later does not reach
    // this bag through here.
    draw.Random = common::WeightedBag<std::int32_t>::From(platform::device::RandomSource::Current());
    // The service is made as the scene's own variant, with the popup test as its second argument.
    surpriseService_ = std::make_unique<SceneSurpriseService>(std::move(draw), [this] {
        // The factory is looked up on each call, so one made after Bind is still found. Without a
        // factory, or with one that lacks the surprise popup, the test is false and the surprise
        // counts as inactive.
        const ui::popup::PopupControllerFactory* popups = ctx_.Popups().FindPopupControllerFactory();
        return popups != nullptr && popups->Holds<ui::popup::surprise::SurprisePopupController>();
    });
    // Filled by position, so the order has to follow the fields of Records. The same container
    // appears more than once because it serves several fields.
    const field::LevelManager::Records levelRecords{
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().UserDataContainer().FirstEnter(),
        ctx_.Parent().Records().UserDataContainer().Level(),
        [&tutorial = ctx_.Parent().Records().UserDataContainer().TutorialData()] { tutorial.ForceSave(); },
        ctx_.Parent().Records().UserDataContainer(),
        ctx_.Parent().Records().UserDataContainer(),
        ctx_.Parent().Records().GlobalUserDataContainer().MiscData(),
        ctx_.Parent().Records().GlobalUserDataContainer().BalanceVersionData(),
        ctx_.Parent().Records().GlobalUserDataContainer()};
    // Comes last in Bind, as it takes the surprise service made just above. The version upgrade
    // goes through a callback, so the reload service is fetched only when an upgrade reload is
    // wanted.
    levelManager_ = std::make_unique<field::LevelManager>(
        ctx_.Field().Field(), ctx_.Field().EntityStateChanged(), ctx_.Parent().Reload().LevelDataContainer(),
        levelRecords, ctx_.Field().LevelStateProvider(), ctx_.Parent().Events().EventsService(),
        [this] { return ctx_.Parent().Reload().ReloadService().VersionUpgradeReload(); }, SurpriseService());
}

// Must run after Bind: the history pointer would be null and the giver and level manager missing
// otherwise. The mining and drag modules must have their ad and chest services as well.
void BalanceModule::BindSurprise() {
    RecordsModule& records = ctx_.Parent().Records();
    surpriseInfoProvider_ =
        std::make_unique<meta::surprise::SurpriseInfoProvider>(records.SpecificConfigContainer().Surprise);
    // As with the draw, the pointers are borrowed and nothing here passes ownership to the rewards
    // service.
    meta::surprise::SurpriseRewardsService::Services payout;
    payout.Config = &records.SpecificConfigContainer().Surprise;
    payout.History = surpriseHistory_.get();
    payout.RewardedAds = &ctx_.Mining().IRewardedAdService();
    // The global user data stands behind four roles of the payout: gems, mystery pages, crystals
    // and the magic level.
    payout.Gems = &records.GlobalUserDataContainer();
    payout.Giver = &ResourceGiver();
    payout.Chests = &ctx_.Drag().ChestService();
    payout.MysteryPages = &records.GlobalUserDataContainer();
    payout.Crystals = &records.GlobalUserDataContainer();
    payout.MagicLevel = &records.GlobalUserDataContainer();
    // Time potions are stored as free accelerations, by slot id and count, in the same info object
    // the rest of the scene uses.
    payout.StoreTimePotions = [this](const std::string& slotId, std::int32_t count) {
        FreeTimeAccelerationInfo().AddFreeAcceleration(slotId, count);
    };
    // Turns a rarity into a concrete card id at payout time, so the card choice depends on the
    // state of the card info then.
    payout.DrawRandomCard = [this](common::RarityType rarity) {
        return ctx_.Field().CardInfoProvider().GetRandomCardId(rarity);
    };
    // The return type is spelled out so that the callback yields a pointer to the container
    // itself. It is fetched on each call.
    payout.Cards = [&records]() -> userdata::CardContainer* {
        return &records.UserDataContainer().CardContainer();
    };
    // Breaks one scroll total into amounts by type. If the provider returns two types, the split
    // has two pairs in the same order; an empty result gives an empty split.
    payout.SplitScrolls = [this](const platform::numeric::BigInteger& scrolls) {
        meta::surprise::SurpriseRewardsService::ScrollSplit split;
        for (const auto& [type, amount] : ScrollsInfoProvider().GetTypedScrolls(scrolls)) {
            split.emplace_back(type, amount);
        }
        return split;
    };
    // Read from the level manager here, which is why this phase cannot run before the manager
    // exists.
    payout.LevelLoaded = LevelManager().LevelLoadStream();
    // The bundle is moved into the service, so it must be completely filled before this line and
    // not used after it.
    surpriseRewardsService_ = std::make_unique<meta::surprise::SurpriseRewardsService>(std::move(payout));
    // Ties the field and the level record to the same surprise service that the level manager
    // received in Bind.
    surpriseRewardsActivationService_ = std::make_unique<field::SurpriseRewardsActivationService>(
        ctx_.Field().Field(), records.UserDataContainer().Level(), SurpriseService());
}

}  // namespace tobrins::startup
