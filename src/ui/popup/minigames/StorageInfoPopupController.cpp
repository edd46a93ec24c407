/*
 * Opens the storage help popup through the popup controller and starts its animation; a popup that
 * did not open is logged, and the task then completes normally.
 */
#include "ui/popup/minigames/StorageInfoPopupController.h"

#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/minigames/StorageInfoPopupProvider.h"

namespace tobrins::ui::popup::minigames {

platform::task::Task<> StorageInfoPopupController::Show() {
    StorageInfoPopupProvider* popup = co_await popups_.ShowPopupOfType<StorageInfoPopupProvider>();
    if (popup == nullptr) {
        platform::log::Logger::Error("StorageInfoPopupController> The storage info popup did not open");
        co_return;
    }
    popup->Show();
}

}  // namespace tobrins::ui::popup::minigames
