/*
 * Tells the window and popup factories how to build the event screens. BindEventWindows hands over
 * lambdas that make a new controller on each run, with services looked up through the context at
 * that moment. State that changes, such as the available event id, is passed as small functions,
 * so a controller reads the current value when it calls them. A coroutine helper fetches the key
 * reward rows for the presentation window.
 */
#include "startup/roots/GameContext.h"

#include <memory>
#include <utility>
#include <vector>

#include "balance/EventInfoProvider.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventsService.h"
#include "events/RewardsForKeysService.h"
#include "platform/task/Task.h"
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

namespace tobrins::startup {

namespace eventwindowbindings {

using ui::window::events::EventPresentationWindowController;

// One level at a time, so that the rows keep the order in which the thresholds were picked.
platform::task::Task<EventPresentationWindowController::KeyRows> RowsInPickingOrder(
    events::RewardsForKeysService& service, EventPresentationWindowController::KeyThresholds picked) {
    // If the first entry yields two rows and the second yields four, the result holds those two
    // and then the four, whatever their keys are. An empty pick gives an empty list.
    EventPresentationWindowController::KeyRows rows;
    for (const auto& entry : picked) {
        // Built outside the awaited call: g++ 12 rejects a braced map of structured bindings there.
        events::RewardsForKeysService::KeyIndexes one;
        one.emplace(entry.first, entry.second);
        // The next threshold is not requested until this one is answered. The service is held by
        // reference across the wait and must live until the task ends, while picked is a copy kept
        // by the coroutine.
        std::vector<events::EventRewardsForKeyData> levelRows = co_await service.CreateRewardsForKeyData(one);
        rows.insert(rows.end(), levelRows.begin(), levelRows.end());
    }
    co_return rows;
}

}  // namespace eventwindowbindings

void GameContext::BindEventWindows() {
    using ui::window::events::EventPresentationWindowController;
    using ui::window::events::IEventPresentationWindowController;
    auto presentation = [this] {
        // Capturing this reference binds the lambdas to the service itself, so they stay valid
        // after the local name goes out of scope.
        events::EventsService& events = Parent().EventsService();
        EventPresentationWindowController::Services services{
            WindowController(), PopupController(), Parent().EventInfoProvider(),
            events.EventStateUpdatedStream(), [&events] { return events.AvailableEventId(); },
            [this]() -> const config::EventGlobalConfig* {
                return Parent().AddressablesService().EventGlobalConfig().get();
            },
            // The event jettons mechanic is not built: it stays locked.
            [] { return true; },
            [this] {
                return Parent().GlobalUserDataContainer().GlobalResources().ReadOnly().EventJettons.Value();
            },
            [this] { return EventRewardConfigsProvider().AllKeysIndexes(); },
            [this](EventPresentationWindowController::KeyThresholds picked) {
                // The member is dereferenced when rows are asked for, so it has to be set by then
                // and not at the time of binding.
                return eventwindowbindings::RowsInPickingOrder(*rewardsForKeysService_, std::move(picked));
            },
            [&events] { events.RunEvent(events.AvailableEventId(), events.AvailableEventType()); }};
        return std::make_shared<EventPresentationWindowController>(std::move(services));
    };
    // The same lambda serves both registrations, so the plain and the event route build the window
    // in the same way.
    windowControllerFactory_->Register<IEventPresentationWindowController>(presentation);
    windowControllerFactory_->RegisterEvent<IEventPresentationWindowController>(presentation);

    namespace popups = ui::popup::events;
    auto& factory = *popupControllerFactory_;
    factory.Register<popups::IExitEventPopupController>([this] {
        events::EventsService& events = Parent().EventsService();
        return std::make_shared<popups::ExitEventPopupController>(popups::ExitEventPopupController::Services{
            PopupController(), Parent().EventInfoProvider(), [&events] { return events.AvailableEventId(); },
            [&events] { events.RunMainEvent(); }});
    });
    factory.Register<popups::CollectAllKeyPopupController>(
        [this] { return std::make_shared<popups::CollectAllKeyPopupController>(PopupController()); });
    factory.Register<ui::popup::eventrewards::EventRewardsPopupController>([this] {
        // The sprite provider goes in as a function, so it is looked up when the popup asks for
        // it.
        return std::make_shared<ui::popup::eventrewards::EventRewardsPopupController>(
            PopupController(), [this] { return Parent().AddressablesService().SpriteProvider(); });
    });
    factory.Register<popups::FieldNotClearedPopupController>(
        [this] { return std::make_shared<popups::FieldNotClearedPopupController>(PopupController()); });
}

}  // namespace tobrins::startup
