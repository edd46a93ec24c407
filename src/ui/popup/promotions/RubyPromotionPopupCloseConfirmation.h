/*
 * Decides whether the ruby pass popup may close; the flag and promotion id are fixed at
 * construction, and Confirm gives the answer as a task.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/task/Task.h"
#include "ui/popup/ICloseConfirmation.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

// Asks before the ruby pass popup closes when the pass wants it.
class RubyPromotionPopupCloseConfirmation final : public ICloseConfirmation {
public:
    RubyPromotionPopupCloseConfirmation(PopupController& popups, bool confirmationEnabled,
                                        std::string promotionId)
        : popups_(popups), confirmationEnabled_(confirmationEnabled), promotionId_(std::move(promotionId)) {}

    platform::task::Task<bool> Confirm(platform::task::CancellationToken token) override;

private:
    // Held by reference, so the controller must outlive this object.
    PopupController& popups_;
    bool confirmationEnabled_;
    // An own copy, so it does not depend on the caller's string.
    std::string promotionId_;
};

}  // namespace tobrins::ui::popup::promotions
