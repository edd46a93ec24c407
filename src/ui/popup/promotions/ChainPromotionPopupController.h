#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::promotions {

// Opens the chain offer's popup: what the HUD calls; the game's controller is
// GameChainPromotionPopupController.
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
