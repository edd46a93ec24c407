/*
 * Awaits the opening, then hands back the popup's close stream. popup_ is reset before the null
 * check, so a failed opening also replaces the reference to an earlier popup.
 */
#include "ui/popup/idfa/IDFAPopupController.h"

#include "ui/popup/PopupController.h"
#include "ui/popup/idfa/IdfaPopupProvider.h"

namespace tobrins::ui::popup::idfa {

platform::task::Task<platform::reactive::Observable<platform::reactive::Unit>> IDFAPopupController::Show() {
    IdfaPopupProvider* popup = co_await popups_.ShowPopupOfType<IdfaPopupProvider>();
    popup_.Reset(popup);
    if (popup == nullptr) {
        co_return platform::reactive::Observable<platform::reactive::Unit>();
    }
    co_return popup->CloseStream();
}

}  // namespace tobrins::ui::popup::idfa
