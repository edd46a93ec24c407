#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::promotions {

// Opens the delayed-rewards offer's popup: what the HUD calls; the game's controller is
// GameDelayedRewardsPromotionPopupController.
class DelayedRewardsPromotionPopupController {
public:
    virtual ~DelayedRewardsPromotionPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    DelayedRewardsPromotionPopupController() = default;
    DelayedRewardsPromotionPopupController(const DelayedRewardsPromotionPopupController&) = default;
    DelayedRewardsPromotionPopupController& operator=(const DelayedRewardsPromotionPopupController&) =
        default;
};

}  // namespace tobrins::ui::popup::promotions
