#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::promotions {

// Opens the ruby pass popup: what the HUD calls; the game's controller is
// GameRubyPromotionPopupController.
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
