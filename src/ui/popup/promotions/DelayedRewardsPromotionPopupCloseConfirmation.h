/*
 * Declares the close check for the delayed-rewards offer, which works on a popup controller, a
 * promotion and a counter that it does not own.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/task/Task.h"
#include "ui/popup/ICloseConfirmation.h"

namespace tobrins::promotions {
class PromotionDelayedRewardsController;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

// Asks once per application run before an unbought delayed-rewards offer that wants it is closed.
class DelayedRewardsPromotionPopupCloseConfirmation final : public ICloseConfirmation {
public:
    // Compared with >=, so a count of 0 still asks and a count of 1 does not.
    static constexpr int MaxConfirmationsPerSession = 1;

    DelayedRewardsPromotionPopupCloseConfirmation(
        PopupController& popups, const tobrins::promotions::PromotionDelayedRewardsController& promotion,
        std::function<int&()> shownCount);

    platform::task::Task<bool> Confirm(platform::task::CancellationToken token) override;

private:
    // Held by reference, so both objects must outlive this one.
    PopupController& popups_;
    const tobrins::promotions::PromotionDelayedRewardsController& promotion_;
    // Returns a reference so that Confirm can raise the caller's own count.
    std::function<int&()> shownCount_;
};

}  // namespace tobrins::ui::popup::promotions
