/*
 * Opens the cones help popup and, once it exists, sets it up and starts its diagram.
 */
#include "ui/popup/cones/ConesHelpPopupController.h"

#include "common/IntExtensions.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cones/ConesHelpPopup.h"

namespace tobrins::ui::popup::cones {

platform::task::Task<> ConesHelpPopupController::Show() {
    ConesHelpPopup* popup = co_await popups_.ShowPopupOfType<ConesHelpPopup>();
    if (popup == nullptr) {
        co_return;
    }
    // Has to precede Show, which starts the animation with the steps chosen here.
    popup->Initialize(false);
    popup->Show(tobrins::common::IntExtensions::ToReadable(2));
}

}  // namespace tobrins::ui::popup::cones
