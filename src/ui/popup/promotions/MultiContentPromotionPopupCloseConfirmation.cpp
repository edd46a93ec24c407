#include "ui/popup/promotions/MultiContentPromotionPopupCloseConfirmation.h"

#include <utility>

#include "ui/popup/promotions/OfferCloseQuestion.h"

namespace tobrins::ui::popup::promotions {

MultiContentPromotionPopupCloseConfirmation::MultiContentPromotionPopupCloseConfirmation(
    PopupController& popups, bool enabled, std::string promotionId)
    : popups_(popups), enabled_(enabled), promotionId_(std::move(promotionId)) {}

platform::task::Task<bool> MultiContentPromotionPopupCloseConfirmation::Confirm(
    platform::task::CancellationToken token) {
    if (!enabled_) {
        co_return true;
    }
    const bool confirmed = co_await OfferCloseQuestion::Ask(popups_, promotionId_, token);
    co_return confirmed;
}

}  // namespace tobrins::ui::popup::promotions
