#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::adventure {

// Explains what compasses are for on the adventure map.
//
// Declared here with what the adventure's HUD calls; the popup comes with the adventure mode and
// until then showing it only logs.
class AdventureCompassInfoPopupController {
public:
    virtual ~AdventureCompassInfoPopupController() = default;
    virtual platform::task::Task<> Show();
};

}  // namespace tobrins::ui::popup::adventure
