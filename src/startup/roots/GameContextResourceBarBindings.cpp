/*
 * Builds the objects behind the resource bars, the event rating and the HUD's clicks, and keeps
 * them in members of the context. The rating service comes first, then the helper shared by both
 * resource windows, then two window factories (ordinary and event), and last the click handler
 * that ties the promotions, offers and spawners to the HUD. Much of the wiring is lambdas that
 * capture the context and look a service up when they run, so the context has to outlive whatever
 * holds them. Objects passed directly instead are dereferenced during binding and must exist by
 * then.
 */
#include "startup/roots/GameContext.h"

#include <memory>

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
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionMultiContentController.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsViewService.h"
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

namespace tobrins::startup {

// Must run after windowControllerFactory_, promotionsController_, promotionsViewService_ and
// gameHudInterface_ are set, because this method dereferences them without creating them. Nothing
// is started here: the rating service and the click handler get their Initialize calls from the
// start sequence.
void GameContext::BindResourceBarsAndClicks() {
    using ui::window::gamehud::IResourceWindowController;
    namespace resourceview = ui::window::resourceview;
    // Not built yet: each stands in with nothing active and opens nothing.
    megaPromotionsController_ = std::make_unique<promotions::MegaPromotionsController>();
    // These objects have to be made ahead of the click services at the end of this method, where
    // each of them is dereferenced and passed on.
    megaPromotionsViewService_ = std::make_unique<promotions::MegaPromotionsViewService>();
    promotionMultiContentController_ = std::make_unique<promotions::PromotionMultiContentController>();
    offerwallFacade_ = std::make_unique<ads::OfferwallFacade>();
    conesUiService_ = std::make_unique<meta::cones::ConesUiService>();
    // The rating gets functions instead of values, so each read returns the state at the moment of
    // the call and not the state at binding time.
    events::LocalRating::Reads localRating;
    localRating.RatingTable = [this]() -> std::shared_ptr<const config::EventRatingConfig> {
        // The configs pointer may be null, and the table is then a null shared pointer that the
        // reader has to test for.
        const auto* configs = EventRewardConfigsProvider().CurrentEventDifficultyConfigs();
        return configs != nullptr ? configs->EventRatingConfig() : nullptr;
    };
    // The parse result is handed back uncalled, to be evaluated by the rating itself. The reward
    // formula in BindRewards differs: there the result is called on the spot and only the value is
    // returned.
    localRating.ParseFormula = [this](const std::string& formula) -> events::LocalRating::CrownsByMinutes {
        return EventRatingFormulaInfo().ParseRatingFormula(formula);
    };
    localRating.Brackets = [this] {
        // Only the keys of the crown rewards are kept, in the order the provider iterates them,
        // and the rewards are dropped. Keys 1, 2 and 5 give the list 1, 2, 5; with no rewards the
        // list is empty. The list is rebuilt on every call.
        std::vector<std::int32_t> brackets;
        for (const auto& [place, rewards] : EventRewardConfigsProvider().EventCrownRewards()) {
            brackets.push_back(place);
        }
        return brackets;
    };
    localRating.PlayerCrowns = [this] {
        // Goes through the read-only side of the crown resource, so the rating can see the
        // player's crowns but has no way to change them from here.
        return Parent().ICrownResourceProvider().CrownResource().ReadOnly().Value();
    };
    localRating.MinutesInEvent = [this] {
        return Parent().EventsService().TotalTimeInCurrentEvent_Minutes();
    };
    // The reads are moved into the service, so localRating must not be used after this statement.
    // The service must be in place before an event resource window is made, since that factory
    // dereferences it.
    eventRatingService_ = std::make_unique<events::EventRatingService>(
        Parent().RealRatingService(), Parent().SecondTickerService().SecondPassedStream(),
        Parent().EventsService(), std::move(localRating));
    BindEventRewards();

    // One object serves both kinds of resource window. It is owned by the context and has to stay
    // alive as long as a controller built by either factory below uses it.
    resourceWindowMethods_ = std::make_unique<resourceview::ResourceWindowMethods>(
        WindowController(), UIUnlockService(), PopupController());
    // Shared by both factories so that the two windows show the same five resources. The providers
    // are looked up at each call. The lambda holds nothing but the context pointer and is copied
    // into each factory, so it stays valid after this method returns.
    auto resources = [this] {
        return resourceview::MainResourceWindowController::Resources{
            Parent().ISoftResourceProvider(), Parent().IElixirResourceProvider(),
            Parent().IHardResourceProvider(), Parent().ICrystalResourceProvider(),
            Parent().IMysteryPageResourceProvider()};
    };
    // Each run of this factory makes a new controller, with the providers looked up at that
    // moment.
    windowControllerFactory_->Register<IResourceWindowController>([this, resources] {
        return std::make_shared<resourceview::MainResourceWindowController>(
            *resourceWindowMethods_, resources(), WindowController(), PopupController(), PiggyBankService());
    });
    // Registers a second maker for the same interface, used for the event variant. The keys and
    // rating services are dereferenced when the factory runs, not here, so they need to be set
    // only by the time the first event window is made.
    windowControllerFactory_->RegisterEvent<IResourceWindowController>([this, resources] {
        resourceview::event::EventResourceWindowController::Sources sources{
            Parent().IKeyResourceProvider(),
            *rewardsForKeysService_,
            *eventRatingService_,
            [this] { return Parent().UserDataContainer().Persistent().ReadOnly().Level(); },
            [this] {
                // The current event id is read on each call, so the lookup follows a change of
                // event while the window is open.
                const auto info = Parent().EventInfoProvider()[events::EventsService::CurrentEventId()];
                // With no info for the current id the end date is 0, so a reader has to treat 0 as
                // no known end. The explicit 64-bit zero gives both branches a matching integer
                // type.
                return info ? info->EndDate : std::int64_t{0};
            },
            LevelManager().LevelStartStream()};
        return std::make_shared<resourceview::event::EventResourceWindowController>(
            *resourceWindowMethods_, resources(), std::move(sources), WindowController(), PopupController(),
            PiggyBankService());
    });

    // The values are matched by position, so a new entry must go in the same place here as in the
    // Services declaration. Buying a worker and counting the levels are wrapped in lambdas, which
    // puts off the lookup of the spawner and the level manager until they are called.
    ui::window::gamehud::GameHudInteractions::Services clicks{
        WindowController(), PopupController(), *megaPromotionsController_, *megaPromotionsViewService_,
        *promotionsController_, *promotionsViewService_, *promotionMultiContentController_,
        Parent().SpecificConfigContainer(), *offerwallFacade_, [this] { PaidWorkerSpawner().BuyWorker(); },
        [this] { return LevelManager().CurrentLevelsCount(); },
        // The adventure mode is not in the game yet.
        nullptr, Parent().EventsService(), *gameHudInterface_, *conesUiService_, PiggyBankService()};
    // The services are moved in, so clicks is spent after this. The handler is only constructed
    // here; its Initialize is a separate step of InitializeSceneServices.
    gameHudInteractions_ = std::make_unique<ui::window::gamehud::GameHudInteractions>(std::move(clicks));
    BindEventRatingWindow();
}

}  // namespace tobrins::startup
