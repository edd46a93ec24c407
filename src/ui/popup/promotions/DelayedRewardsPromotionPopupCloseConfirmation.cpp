/*
 * Lets the offer's popup close at once or makes the close depend on the player's answer, with the
 * count of questions kept by the caller.
 */
#include "ui/popup/promotions/DelayedRewardsPromotionPopupCloseConfirmation.h"

#include <utility>

#include "promotions/PromotionDelayedRewardsController.h"
#include "ui/popup/promotions/OfferCloseQuestion.h"

namespace tobrins::ui::popup::promotions {

DelayedRewardsPromotionPopupCloseConfirmation::DelayedRewardsPromotionPopupCloseConfirmation(
    PopupController& popups, const tobrins::promotions::PromotionDelayedRewardsController& promotion,
    std::function<int&()> shownCount)
    : popups_(popups), promotion_(promotion), shownCount_(std::move(shownCount)) {}

platform::task::Task<bool> DelayedRewardsPromotionPopupCloseConfirmation::Confirm(
    platform::task::CancellationToken token) {
    const auto& data = promotion_.PromotionDataReadOnly();
    // shownCount_ is tested before it is called, because calling an empty std::function throws.
    if (!data.ShowConfirmationPopup || data.IsPurchased || !shownCount_ ||
        shownCount_() >= MaxConfirmationsPerSession) {
        co_return true;
    }
    // Counted before the wait, so another Confirm during the question already sees the limit
    // reached.
    ++shownCount_();
    const bool confirmed = co_await OfferCloseQuestion::Ask(popups_, data.PromotionId, token);
    co_return confirmed;
}

}  // namespace tobrins::ui::popup::promotions
