#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

// Opens the help popup of the ruby pass's introduction: levels unlock free and premium rewards and starts its
// reveal. One controller per showing.
class RubyPromotionInfoPopupController {
public:
    explicit RubyPromotionInfoPopupController(PopupController& popups) : popups_(popups) {}
    virtual ~RubyPromotionInfoPopupController() = default;
    RubyPromotionInfoPopupController(const RubyPromotionInfoPopupController&) = delete;
    RubyPromotionInfoPopupController& operator=(const RubyPromotionInfoPopupController&) = delete;

    // Completes once the popup is shown (at once when it cannot open).
    virtual platform::task::Task<> Show();

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::promotions
