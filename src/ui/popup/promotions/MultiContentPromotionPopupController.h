#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::promotions {

// Opens the multi-content offer's popup.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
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
