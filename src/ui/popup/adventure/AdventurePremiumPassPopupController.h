#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::adventure {

// Offers the premium pass of the adventure's current zone.
//
// Declared here with what the adventure's HUD calls; the popup comes with the adventure mode and
// until then showing it only logs.
class AdventurePremiumPassPopupController {
public:
    virtual ~AdventurePremiumPassPopupController() = default;
    virtual platform::task::Task<> Show();
};

}  // namespace tobrins::ui::popup::adventure
