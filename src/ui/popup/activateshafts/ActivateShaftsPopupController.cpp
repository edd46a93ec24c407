/*
 * Passes the request on to the popup manager; the returned task is already complete, with null
 * when the popup cannot open.
 */
#include "ui/popup/activateshafts/ActivateShaftsPopupController.h"

#include "ui/popup/PopupController.h"
#include "ui/popup/activateshafts/ActivateShaftsPopupProvider.h"

namespace tobrins::ui::popup::activateshafts {

platform::task::Task<ActivateShaftsPopupProvider*> ActivateShaftsPopupController::Show() {
    return popups_.ShowPopupOfType<ActivateShaftsPopupProvider>();
}

}  // namespace tobrins::ui::popup::activateshafts
