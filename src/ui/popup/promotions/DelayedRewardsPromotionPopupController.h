#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::promotions {

// Opens the delayed-rewards offer's popup.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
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
