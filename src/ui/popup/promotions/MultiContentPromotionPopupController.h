#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::promotions {

// Opens the multi-content offer's popup: what the HUD and the view service call; the game's
// controller is GameMultiContentPromotionPopupController.
class MultiContentPromotionPopupController {
public:
    virtual ~MultiContentPromotionPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    MultiContentPromotionPopupController() = default;
    MultiContentPromotionPopupController(const MultiContentPromotionPopupController&) = default;
    MultiContentPromotionPopupController& operator=(const MultiContentPromotionPopupController&) = default;
};

}  // namespace tobrins::ui::popup::promotions
