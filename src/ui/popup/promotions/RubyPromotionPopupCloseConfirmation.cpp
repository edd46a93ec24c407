/*
 * Lets the ruby pass popup close at once, or makes closing depend on the answer that
 * OfferCloseQuestion gets for the promotion.
 */
#include "ui/popup/promotions/RubyPromotionPopupCloseConfirmation.h"

#include "ui/popup/promotions/OfferCloseQuestion.h"

namespace tobrins::ui::popup::promotions {

platform::task::Task<bool> RubyPromotionPopupCloseConfirmation::Confirm(
    platform::task::CancellationToken token) {
    if (!confirmationEnabled_) {
        return platform::task::Task<bool>::FromResult(true);
    }
    return OfferCloseQuestion::Ask(popups_, promotionId_, token);
}

}  // namespace tobrins::ui::popup::promotions
