/*
 * Opens the basic popup with empty texts and finishes when the view has closed, or at once if no
 * view came.
 */
#include "ui/popup/commonpopups/BasicPopupController.h"

#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/BasicPopupProvider.h"

namespace tobrins::ui::popup::commonpopups {

platform::task::Task<> BasicPopupController::Show() {
    BasicPopupProvider* popup = co_await popups_.ShowPopupOfType<BasicPopupProvider>();
    // Stored before the null test, so Popup() gives null after a failed opening.
    popup_.Reset(popup);
    if (popup == nullptr) {
        co_return;
    }
    popup->SetHeader({}, {}).SetBody({}, {});
    co_await popup->AwaitClose();
}

}  // namespace tobrins::ui::popup::commonpopups
