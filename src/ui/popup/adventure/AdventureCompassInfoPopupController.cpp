/*
 * Opens the compass info popup and leads its button on to the live event. Show awaits the popup,
 * then subscribes to its click stream; a click closes the open popups and starts a window chosen
 * by the event's state at that moment. The subscription carries the three service pointers instead
 * of this controller and is tied to the popup, so the services must outlive the popup while the
 * controller need not.
 */
#include "ui/popup/adventure/AdventureCompassInfoPopupController.h"

#include <memory>

#include "events/EventState.h"
#include "events/EventsService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/adventure/AdventureCompassInfoPopupProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowSource.h"
#include "ui/window/events/IEventPresentationWindowController.h"
#include "ui/window/events/IEventRatingWindowController.h"

namespace tobrins::ui::popup::adventure {

namespace {

// The window controllers live as long as their showing.
platform::task::Task<> ShowPresentation(
    std::shared_ptr<window::events::IEventPresentationWindowController> held) {
    co_await held->Show(true, 0, window::WindowSource::Unknown);
}

platform::task::Task<> ShowRating(std::shared_ptr<window::events::IEventRatingWindowController> held) {
    co_await held->Show(true);
}

}  // namespace

AdventureCompassInfoPopupController::AdventureCompassInfoPopupController(
    PopupController& popupController, const tobrins::events::EventsService& eventsService,
    window::WindowController& windowController)
    : popupController_(&popupController),
      eventsService_(&eventsService),
      windowController_(&windowController) {}

platform::task::Task<> AdventureCompassInfoPopupController::Show() {
    // Null only after the default constructor, which leaves the other two pointers null as well,
    // so this one test covers all three.
    if (popupController_ == nullptr) {
        co_return;
    }
    AdventureCompassInfoPopupProvider* popup =
        co_await popupController_->ShowPopupOfType<AdventureCompassInfoPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    // Copied to locals so that the handler captures no this: it runs long after Show has
    // completed.
    PopupController* popups = popupController_;
    const tobrins::events::EventsService* eventsService = eventsService_;
    window::WindowController* windows = windowController_;
    popup->ToEventClicked()
        .Subscribe([popups, eventsService, windows] {
            popups->CloseAll().Forget();
            // Read at the click, not when the popup opened: if the event reaches ClaimRewards
            // while the popup is up, the click opens the rating window. Every other state goes to
            // the presentation window.
            if (eventsService->EventStateUpdatedStream().Value() !=
                tobrins::events::EventState::ClaimRewards) {
                if (auto controller =
                        windows->CreateController<window::events::IEventPresentationWindowController>()) {
                    // The shared pointer moves into the coroutine's own parameter, so the
                    // controller outlasts this handler although nobody awaits the task.
                    ShowPresentation(std::move(controller)).Forget();
                }
            } else if (auto controller =
                           windows->CreateController<window::events::IEventRatingWindowController>()) {
                ShowRating(std::move(controller)).Forget();
            }
        })
        .AddTo(*popup);
}

}  // namespace tobrins::ui::popup::adventure
