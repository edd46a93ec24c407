#pragma once

#include "field/taps/TapPopups.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::activation {

// The popups a tap on the field opens, from the popup manager's controllers: the portal and shaft
// offers and the ad offer of an ads mystery barrel. The popup manager outlives what it returns.
field::taps::TapPopups EntityTapPopups(PopupController& popups);

}  // namespace tobrins::ui::popup::activation
