/*
 * Wires the resource bars and the clicks of the game HUD in one binding pass. It builds the
 * offerwall facade and the event rating service first, then registers one factory for the main bar
 * and one for the event bar, and last creates the HUD's click handling and binds the event rating
 * and card windows. The factories and the rating reads are lambdas over this module, so they fetch
 * their data when they run, not when they are registered. The steps depend on their order: the
 * clicks dereference the facade, and the event bar's factory dereferences the rating service and
 * the shared window methods.
 */
#include "startup/roots/game/ResourceBarsModule.h"

#include "ads/OfferwallFacade.h"
#include "balance/EventInfoProvider.h"
#include "balance/EventRatingFormulaInfo.h"
#include "common/SecondTickerService.h"
#include "config/EventGlobalConfig.h"
#include "config/EventRatingConfig.h"
#include "events/EventRatingService.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventsService.h"
#include "events/RewardsForKeysService.h"
#include "field/LevelManager.h"
#include "field/PaidWorkerSpawner.h"
#include "meta/cones/ConesUiService.h"
#include "meta/piggybank/PiggyBankService.h"
#include "promotions/IPromotionsViewService.h"
#include "promotions/PromotionMultiContentController.h"
#include "promotions/PromotionsController.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/CardWindowBinding.h"
#include "startup/roots/game/ConesModule.h"
#include "startup/roots/game/OfferwallModule.h"
#include "startup/roots/game/PromotionChainsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RatingModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/gamehud/GameHudInteractions.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/IResourceWindowController.h"
#include "ui/window/resourceview/MainResourceWindowController.h"
#include "ui/window/resourceview/ResourceWindowMethods.h"
#include "ui/window/resourceview/event/EventResourceWindowController.h"
#include "userdata/CrownResource.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/PersistentData.h"

#include <memory>

namespace tobrins::startup {

// Only keeps the reference; the services appear in BindResourceBarsAndClicks, so nothing here may
// be used before that call.
ResourceBarsModule::ResourceBarsModule(GameContext& ctx) : ctx_(ctx) {}

// Defaulted in this file because the headers included above complete the types of the owned
// services, which their owning pointers need for deletion.
ResourceBarsModule::~ResourceBarsModule() = default;

// The modules used directly below have to be bound already. The window controller factory, the
// promotions view service and the HUD interface are dereferenced without a check, so each must be
// present by now.
void ResourceBarsModule::BindResourceBarsAndClicks() {
    using ui::window::gamehud::IResourceWindowController;
    namespace resourceview = ui::window::resourceview;
    // The offerwalls are built here: the HUD's clicks and the shop hold their facade.
    offerwallFacade_ = ctx_.Offerwalls().BindOfferwalls();
    // The inputs for a locally computed rating, given as functions so that each call sees the
    // current event, crowns and time instead of values frozen at binding.
    events::LocalRating::Reads localRating;
    // Null stands for no rating table: it is returned when the current event has no difficulty
    // configs.
    localRating.RatingTable = [this]() -> std::shared_ptr<const config::EventRatingConfig> {
        const auto* configs = ctx_.Mining().EventRewardConfigsProvider().CurrentEventDifficultyConfigs();
        return configs != nullptr ? configs->EventRatingConfig() : nullptr;
    };
    localRating.ParseFormula = [this](const std::string& formula) -> events::LocalRating::CrownsByMinutes {
        return ctx_.Balance().EventRatingFormulaInfo().ParseRatingFormula(formula);
    };
    // Keeps the places and leaves out the rewards: crown rewards listed for places 1, 3 and 10
    // give a list of those three numbers, and no rewards give an empty list.
    localRating.Brackets = [this] {
        std::vector<std::int32_t> brackets;
        for (const auto& [place, rewards] : ctx_.Mining().EventRewardConfigsProvider().EventCrownRewards()) {
            brackets.push_back(place);
        }
        return brackets;
    };
    localRating.PlayerCrowns = [this] {
        return ctx_.Parent().Records().ICrownResourceProvider().CrownResource().ReadOnly().Value();
    };
    localRating.MinutesInEvent = [this] {
        return ctx_.Parent().Events().EventsService().TotalTimeInCurrentEvent_Minutes();
    };
    // The reads move into the service, and their lambdas hold this module's address, so the module
    // must stay alive and unmoved while the service can call them.
    eventRatingService_ = std::make_unique<events::EventRatingService>(
        ctx_.Parent().Rating().RealRatingService(),
        ctx_.Parent().Platform().SecondTickerService().SecondPassedStream(),
        ctx_.Parent().Events().EventsService(), std::move(localRating));
    ctx_.EventRewards().BindEventRewards();

    // One instance serves both kinds of bar. It is set before the factories are registered because
    // they dereference it whenever they build a controller.
    resourceWindowMethods_ = std::make_unique<resourceview::ResourceWindowMethods>(
        ctx_.Windows().WindowController(), ctx_.Windows().UIUnlockService(), ctx_.Popups().PopupController());
    // Gathers the player's resource providers anew for each controller. The lambda captures only
    // this, so both factories below can hold their own copy of it.
    auto resources = [this] {
        return resourceview::MainResourceWindowController::Resources{
            ctx_.Parent().Records().ISoftResourceProvider(),
            ctx_.Parent().Records().IElixirResourceProvider(),
            ctx_.Parent().Records().IHardResourceProvider(),
            ctx_.Parent().Records().ICrystalResourceProvider(),
            ctx_.Parent().Records().IMysteryPageResourceProvider()};
    };
    // Runs per requested window, and each run makes a new controller over the same window methods
    // and providers.
    ctx_.Windows().FindWindowControllerFactory()->Register<IResourceWindowController>([this, resources] {
        return std::make_shared<resourceview::MainResourceWindowController>(
            *resourceWindowMethods_, resources(), ctx_.Windows().WindowController(),
            ctx_.Popups().PopupController(), ctx_.Drag().PiggyBankService());
    });
    // The same interface gets a second factory through RegisterEvent, so code that asks for a
    // resource window needs no knowledge of the concrete event controller.
    ctx_.Windows().FindWindowControllerFactory()->RegisterEvent<IResourceWindowController>([this, resources] {
        // Built inside the factory, so the keys service and the rating service are dereferenced
        // when an event bar is created, not at registration. The level and the end date stay
        // functions and are read on each call.
        resourceview::event::EventResourceWindowController::Sources sources{
            ctx_.Parent().Records().IKeyResourceProvider(),
            *ctx_.EventRewards().FindRewardsForKeysService(),
            *eventRatingService_,
            [this] { return ctx_.Parent().Records().UserDataContainer().Persistent().ReadOnly().Level(); },
            [this] {
                // The lookup goes by the id of the current event at the time of the call; without
                // info for that id the end date is 0, which readers must take as no known end.
                const auto info =
                    ctx_.Parent().Events().EventInfoProvider()[events::EventsService::CurrentEventId()];
                return info ? info->EndDate : std::int64_t{0};
            },
            ctx_.Balance().LevelManager().LevelStartStream()};
        return std::make_shared<resourceview::event::EventResourceWindowController>(
            *resourceWindowMethods_, resources(), std::move(sources), ctx_.Windows().WindowController(),
            ctx_.Popups().PopupController(), ctx_.Drag().PiggyBankService());
    });

    // The entries are matched by position, so their order has to follow the struct's. The worker
    // purchase and the level count are deferred to the click, while the other services are fetched
    // now. The adventure service is passed on as found, without the dereference that the
    // promotions view service and the HUD interface get.
    ui::window::gamehud::GameHudInteractions::Services clicks{
        ctx_.Windows().WindowController(),
        ctx_.Popups().PopupController(),
        ctx_.Promotions().MegaPromotionsController(),
        ctx_.Promotions().MegaPromotionsViewService(),
        ctx_.Promotions().PromotionsController(),
        *ctx_.Banners().FindPromotionsViewService(),
        ctx_.PromotionChains().PromotionMultiContentController(),
        ctx_.Parent().Records().SpecificConfigContainer(),
        *offerwallFacade_,
        [this] { ctx_.Balance().PaidWorkerSpawner().BuyWorker(); },
        [this] { return ctx_.Balance().LevelManager().CurrentLevelsCount(); },
        ctx_.Adventure().FindAdventureService(),
        ctx_.Parent().Events().EventsService(),
        *ctx_.Windows().FindGameHudInterface(),
        ctx_.Cones().ConesUiService(),
        ctx_.Drag().PiggyBankService()};
    gameHudInteractions_ = std::make_unique<ui::window::gamehud::GameHudInteractions>(std::move(clicks));
    // Bound after the rating service has been created above; moving this call ahead of it would
    // let the window's binding run while that service is still unset.
    ctx_.EventRatingWindow().BindEventRatingWindow();
    BindCardWindow(ctx_);
}

}  // namespace tobrins::startup
