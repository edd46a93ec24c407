/*
 * Opens the help popup through the shared popup controller, waits for it, then starts its
 * pictures; when the popup does not open, the failure is logged and the task completes normally.
 */
#include "ui/popup/jettonsshop/JettonsShopHelpPopupController.h"

#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/jettonsshop/JettonsShopHelpPopupProvider.h"

namespace tobrins::ui::popup::jettonsshop {

platform::task::Task<> JettonsShopHelpPopupController::Show() {
    JettonsShopHelpPopupProvider* popup = co_await popups_.ShowPopupOfType<JettonsShopHelpPopupProvider>();
    if (popup == nullptr) {
        platform::log::Logger::Error("JettonsShopHelpPopupController> The help popup did not open");
        co_return;
    }
    popup->Show();
}

}  // namespace tobrins::ui::popup::jettonsshop
