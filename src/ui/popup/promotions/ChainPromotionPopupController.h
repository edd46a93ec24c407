#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::promotions {

// Opens the chain offer's popup.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class ChainPromotionPopupController {
public:
    virtual ~ChainPromotionPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    ChainPromotionPopupController() = default;
    ChainPromotionPopupController(const ChainPromotionPopupController&) = default;
    ChainPromotionPopupController& operator=(const ChainPromotionPopupController&) = default;
};

}  // namespace tobrins::ui::popup::promotions
