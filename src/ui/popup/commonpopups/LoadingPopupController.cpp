/*
 * Opens the loading popup synchronously and remembers a close request that comes before it, so
 * Show and Close may be called in either order.
 */
#include "ui/popup/commonpopups/LoadingPopupController.h"

#include "platform/task/Task.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/LoadingPopupProvider.h"

namespace tobrins::ui::popup::commonpopups {

void LoadingPopupController::Show() {
    // The view exists as soon as the show returns.
    auto shown = popups_.ShowPopupOfType<LoadingPopupProvider>();
    provider_.Reset(shown.IsCompleted() ? shown.GetResult() : nullptr);
    if (requestedToClose_) {
        Close();
    }
}

void LoadingPopupController::Close() {
    // Set before the popup is looked up, and not cleared again; IsClosing keeps a repeated call
    // from closing twice.
    requestedToClose_ = true;
    if (LoadingPopupProvider* provider = provider_.Get(); provider != nullptr && !provider->IsClosing()) {
        provider->Close();
    }
}

}  // namespace tobrins::ui::popup::commonpopups
