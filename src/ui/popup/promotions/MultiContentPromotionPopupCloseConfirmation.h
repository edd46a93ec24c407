#pragma once

#include <string>

#include "platform/task/Task.h"
#include "ui/popup/ICloseConfirmation.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

// Asks before the multi-content popup closes when its offer wants it; otherwise the popup closes
// at once.
class MultiContentPromotionPopupCloseConfirmation final : public ICloseConfirmation {
public:
    MultiContentPromotionPopupCloseConfirmation(PopupController& popups, bool enabled,
                                                std::string promotionId);

    platform::task::Task<bool> Confirm(platform::task::CancellationToken token) override;

private:
    PopupController& popups_;
    bool enabled_ = false;
    std::string promotionId_;
};

}  // namespace tobrins::ui::popup::promotions
