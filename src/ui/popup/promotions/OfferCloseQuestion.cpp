#include "ui/popup/promotions/OfferCloseQuestion.h"

#include <memory>

#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/ConfirmButtonMode.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"

namespace tobrins::ui::popup::promotions {

platform::task::Task<bool> OfferCloseQuestion::Ask(PopupController& popups, std::string promotionId,
                                                   platform::task::CancellationToken token) {
    const std::shared_ptr<commonpopups::ConfirmationPopupController> ask =
        popups.CreateController<commonpopups::ConfirmationPopupController>();
    if (ask == nullptr) {
        co_return true;
    }
    const std::string suffix = "_" + promotionId;
    const bool confirmed = co_await ask->Show(
        commonpopups::ConfirmButtonMode::Right, commonpopups::ConfirmationPopupController::DefaultDescription,
        commonpopups::ConfirmationPopupController::DefaultHeader, suffix, token);
    co_return confirmed;
}

}  // namespace tobrins::ui::popup::promotions
