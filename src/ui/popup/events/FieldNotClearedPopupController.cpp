/*
 * Opens the warning and ties transit presses to the caller's callback; closing is left to the
 * view.
 */
#include "ui/popup/events/FieldNotClearedPopupController.h"

#include <utility>

#include "platform/reactive/Unit.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/events/FieldNotClearedPopupProvider.h"

namespace tobrins::ui::popup::events {

platform::task::Task<> FieldNotClearedPopupController::Show(std::function<void()> onTransit) {
    if (popups_ == nullptr) {
        co_return;
    }
    FieldNotClearedPopupProvider* popup = co_await popups_->ShowPopupOfType<FieldNotClearedPopupProvider>();
    // Without a callback there is nothing to wire, and the transit button just closes the popup.
    if (popup == nullptr || !onTransit) {
        co_return;
    }
    // The subscription owns the callback, and the popup ends it in OnDestroy.
    popup->AddSubscription(popup->OnTransitButtonClicked().Subscribe(
        [callback = std::move(onTransit)](const platform::reactive::Unit&) { callback(); }));
}

}  // namespace tobrins::ui::popup::events
