/*
 * Decides whether the gift popup may close: at once when the parameters switch the question off,
 * otherwise by the player's answer in a confirmation popup.
 */
#include "ui/popup/gifts/GiftPopupCloseConfirmation.h"

#include <utility>

#include "config/ParametersConfig.h"
#include "ui/popup/commonpopups/ConfirmButtonMode.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"

namespace tobrins::ui::popup::gifts {

GiftPopupCloseConfirmation::GiftPopupCloseConfirmation(PopupController& popups,
                                                       const config::ParametersConfig& parameters,
                                                       std::string giftId)
    : popups_(popups), parameters_(parameters), giftId_(std::move(giftId)) {}

platform::task::Task<bool> GiftPopupCloseConfirmation::Confirm(platform::task::CancellationToken token) {
    if (!parameters_.GiftPopupCloseConfirmationEnabled) {
        co_return true;
    }
    commonpopups::ConfirmationPopupController confirmation(popups_);
    // A gift id of "vip" gives "_vip", passed along with the shared description and header keys.
    const std::string suffix = "_" + giftId_;
    // Awaited here rather than passed on as a task, because the confirmation controller and the
    // suffix are locals that must last until the answer arrives.
    const bool answer = co_await confirmation.Show(commonpopups::ConfirmButtonMode::Right, DescriptionKey,
                                                   HeaderKey, suffix, token);
    co_return answer;
}

}  // namespace tobrins::ui::popup::gifts
