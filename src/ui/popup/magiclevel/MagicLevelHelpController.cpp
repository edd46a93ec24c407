/*
 * Opens the help popup through the shared popup controller and, once it is there, tells it which
 * page to show; a null popup ends the task quietly.
 */
#include "ui/popup/magiclevel/MagicLevelHelpController.h"

#include "ui/popup/PopupController.h"

namespace tobrins::ui::popup::magiclevel {

MagicLevelHelpController::MagicLevelHelpController(PopupController& popups) : popups_(popups) {}

platform::task::Task<> MagicLevelHelpController::Show(MagicLevelHelpProvider::HelpWindowType type) {
    MagicLevelHelpProvider* popup = co_await popups_.ShowPopupOfType<MagicLevelHelpProvider>();
    if (popup != nullptr) {
        popup->Show(type);
    }
}

}  // namespace tobrins::ui::popup::magiclevel
