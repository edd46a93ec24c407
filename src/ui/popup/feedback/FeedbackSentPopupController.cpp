/*
 * Opens the feedback sent popup and lets its continue button close it; Show starts the task of
 * ShowAsync and drops it, for callers that need not wait.
 */
#include "ui/popup/feedback/FeedbackSentPopupController.h"

#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/feedback/FeedbackSentPopupProvider.h"

namespace tobrins::ui::popup::feedback {

void FeedbackSentPopupController::Show() {
    ShowAsync().Forget();
}

platform::task::Task<> FeedbackSentPopupController::ShowAsync() {
    FeedbackSentPopupProvider* popup = co_await popups_.ShowPopupOfType<FeedbackSentPopupProvider>();
    popup_.Reset(popup);
    // A popup that did not open leaves popup_ null and nothing to wire.
    if (popup != nullptr) {
        popup->ContinueButtonClicks().Subscribe([popup] { popup->Close(); }).AddTo(popup->Owner());
    }
}

}  // namespace tobrins::ui::popup::feedback
