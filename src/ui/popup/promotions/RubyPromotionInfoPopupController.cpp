/*
 * Opens the help popup through the popup controller and starts its animation after the opening has
 * completed; a null popup ends the task without one.
 */
#include "ui/popup/promotions/RubyPromotionInfoPopupController.h"

#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/RubyPromotionInfoPopupProvider.h"

namespace tobrins::ui::popup::promotions {

platform::task::Task<> RubyPromotionInfoPopupController::Show() {
    RubyPromotionInfoPopupProvider* popup =
        co_await popups_.ShowPopupOfType<RubyPromotionInfoPopupProvider>();
    if (popup != nullptr) {
        popup->StartAnimation();
    }
}

}  // namespace tobrins::ui::popup::promotions
