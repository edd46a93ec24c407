#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::promotions {

// Opens the ruby offer's popup.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class RubyPromotionPopupController {
public:
    virtual ~RubyPromotionPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    RubyPromotionPopupController() = default;
    RubyPromotionPopupController(const RubyPromotionPopupController&) = default;
    RubyPromotionPopupController& operator=(const RubyPromotionPopupController&) = default;
};

}  // namespace tobrins::ui::popup::promotions
