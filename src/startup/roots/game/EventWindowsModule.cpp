/*
 * Supplies the controllers of the event presentation window and of four event-mode popups by
 * registering a creating lambda for each. A lambda resolves its services from the game context
 * when it runs, and many of the values it passes on are closures that read the current state again
 * on each call. The two controller factories are different: they are dereferenced while binding,
 * so both must exist before it starts. A small coroutine beside the wiring gathers the reward rows
 * the window asks for.
 */
#include "startup/roots/game/EventWindowsModule.h"

#include "balance/EventInfoProvider.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventsService.h"
#include "events/RewardsForKeysService.h"
#include "platform/task/Task.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/eventrewards/EventRewardsPopupController.h"
#include "ui/popup/events/CollectAllKeyPopupController.h"
#include "ui/popup/events/ExitEventPopupController.h"
#include "ui/popup/events/FieldNotClearedPopupController.h"
#include "ui/popup/events/IExitEventPopupController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/events/EventPresentationWindowController.h"
#include "ui/window/events/IEventPresentationWindowController.h"
#include "userdata/GlobalResourcesData.h"

#include <memory>
#include <utility>
#include <vector>

namespace tobrins::startup {

namespace eventwindowbindings {

using ui::window::events::EventPresentationWindowController;

// One level at a time, so that the rows keep the order in which the thresholds were picked.
platform::task::Task<EventPresentationWindowController::KeyRows> RowsInPickingOrder(
    events::RewardsForKeysService& service, EventPresentationWindowController::KeyThresholds picked) {
    // With nothing picked the loop never runs, so the result is an empty list and the service is
    // not called.
    EventPresentationWindowController::KeyRows rows;
    // The coroutine takes the picked thresholds by value, so they live in its frame and the loop
    // can go on after each suspension. The service is held by reference and must outlive the task.
    for (const auto& entry : picked) {
        // Built outside the awaited call: g++ 12 rejects a braced map of structured bindings there.
        events::RewardsForKeysService::KeyIndexes one;
        // Each request holds a single entry. Picks in the order (3, a), (1, b) make two requests,
        // and the rows of 3 come out before those of 1; one request with both would leave the
        // order to the service.
        one.emplace(entry.first, entry.second);
        std::vector<events::EventRewardsForKeyData> levelRows = co_await service.CreateRewardsForKeyData(one);
        rows.insert(rows.end(), levelRows.begin(), levelRows.end());
    }
    co_return rows;
}

}  // namespace eventwindowbindings

EventWindowsModule::EventWindowsModule(GameContext& ctx) : ctx_(ctx) {}

EventWindowsModule::~EventWindowsModule() = default;

void EventWindowsModule::BindEventWindows() {
    using ui::window::events::EventPresentationWindowController;
    using ui::window::events::IEventPresentationWindowController;
    // The lambda captures the module, so the module must outlive the factories' use of it.
    auto presentation = [this] {
        events::EventsService& events = ctx_.Parent().Events().EventsService();
        // The values are positional: two closures that both take no arguments are easy to swap, so
        // keep the order in step with the fields of Services.
        EventPresentationWindowController::Services services{
            ctx_.Windows().WindowController(), ctx_.Popups().PopupController(),
            ctx_.Parent().Events().EventInfoProvider(), events.EventStateUpdatedStream(),
            [&events] { return events.AvailableEventId(); },
            [this]() -> const config::EventGlobalConfig* {
                // Hands on a raw pointer that owns nothing, fetched again on each call, so a
                // config that is replaced later is picked up.
                return ctx_.Parent().Content().AddressablesService().EventGlobalConfig().get();
            },
            // The event jettons mechanic is not built: it stays locked.
            [] { return true; },
            [this] {
                return ctx_.Parent()
                    .Records()
                    .GlobalUserDataContainer()
                    .GlobalResources()
                    .ReadOnly()
                    .EventJettons.Value();
            },
            [this] { return ctx_.Mining().EventRewardConfigsProvider().AllKeysIndexes(); },
            [this](EventPresentationWindowController::KeyThresholds picked) {
                // The service pointer is dereferenced without a test, so the rewards module must
                // have built it before the window asks for rows.
                return eventwindowbindings::RowsInPickingOrder(
                    *ctx_.EventRewards().FindRewardsForKeysService(), std::move(picked));
            },
            [&events] { events.RunEvent(events.AvailableEventId(), events.AvailableEventType()); }};
        return std::make_shared<EventPresentationWindowController>(std::move(services));
    };
    // The same lambda serves both registrations, so it is passed as it is and not moved into the
    // first one.
    ctx_.Windows().FindWindowControllerFactory()->Register<IEventPresentationWindowController>(presentation);
    ctx_.Windows().FindWindowControllerFactory()->RegisterEvent<IEventPresentationWindowController>(
        presentation);

    namespace popups = ui::popup::events;
    auto& factory = *ctx_.Popups().FindPopupControllerFactory();
    factory.Register<popups::IExitEventPopupController>([this] {
        events::EventsService& events = ctx_.Parent().Events().EventsService();
        // The local name events is itself a reference, so the closures bind to the service and
        // stay valid after this lambda returns, for as long as the service lives.
        return std::make_shared<popups::ExitEventPopupController>(popups::ExitEventPopupController::Services{
            ctx_.Popups().PopupController(), ctx_.Parent().Events().EventInfoProvider(),
            [&events] { return events.AvailableEventId(); }, [&events] { events.RunMainEvent(); }});
    });
    factory.Register<popups::CollectAllKeyPopupController>([this] {
        return std::make_shared<popups::CollectAllKeyPopupController>(ctx_.Popups().PopupController());
    });
    factory.Register<ui::popup::eventrewards::EventRewardsPopupController>([this] {
        // The sprite provider is looked up when the popup calls the closure, not when the popup is
        // created.
        return std::make_shared<ui::popup::eventrewards::EventRewardsPopupController>(
            ctx_.Popups().PopupController(),
            [this] { return ctx_.Parent().Content().AddressablesService().SpriteProvider(); });
    });
    factory.Register<popups::FieldNotClearedPopupController>([this] {
        return std::make_shared<popups::FieldNotClearedPopupController>(ctx_.Popups().PopupController());
    });
}

}  // namespace tobrins::startup
