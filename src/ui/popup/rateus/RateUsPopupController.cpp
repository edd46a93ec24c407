/*
 * Opens the rate-us popup and hands its action stream to the caller.
 */
#include "ui/popup/rateus/RateUsPopupController.h"

#include "platform/reactive/Disposable.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/rateus/RateUsPopupProvider.h"

namespace tobrins::ui::popup::rateus {

platform::task::Task<platform::reactive::Observable<meta::rateus::RateUsAction>>
RateUsPopupController::Show() {
    RateUsPopupProvider* popup = co_await popups_.ShowPopupOfType<RateUsPopupProvider>();
    popup_.Reset(popup);
    // When no popup comes back, the caller gets a default-constructed stream.
    if (popup == nullptr) {
        co_return platform::reactive::Observable<meta::rateus::RateUsAction>{};
    }
    popup->Show();
    // Any action blocks the buttons; the subscription is tied to the popup whose raw pointer it
    // captures.
    popup->RateUsStream().Subscribe([popup](const auto&) { popup->BlockAllButtons(); }).AddTo(*popup);
    co_return popup->RateUsStream();
}

}  // namespace tobrins::ui::popup::rateus
