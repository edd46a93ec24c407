/*
 * Opens the feedback request popup, keeps it in popup_ and returns its button's clicks to the
 * caller, after adding a handler that closes the popup.
 */
#include "ui/popup/feedback/FeedbackRequestPopupController.h"

#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/feedback/FeedbackRequestPopupProvider.h"

namespace tobrins::ui::popup::feedback {

platform::task::Task<platform::reactive::Observable<platform::reactive::Unit>>
FeedbackRequestPopupController::Show() {
    FeedbackRequestPopupProvider* popup = co_await popups_.ShowPopupOfType<FeedbackRequestPopupProvider>();
    popup_.Reset(popup);
    if (popup == nullptr) {
        co_return platform::reactive::Observable<platform::reactive::Unit>();
    }
    // Tied to the popup's owner object, so the captured pointer is not used after the popup is
    // gone.
    popup->LeaveFeedbackClicks().Subscribe([popup] { popup->Close(); }).AddTo(popup->Owner());
    co_return popup->LeaveFeedbackClicks();
}

}  // namespace tobrins::ui::popup::feedback
