#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::cones {

// One showing of the cones help popup.
class ConesHelpPopupController {
public:
    explicit ConesHelpPopupController(PopupController& popups) : popups_(popups) {}

    // Opens the popup without the premium steps, with the number 2 in its text.
    platform::task::Task<> Show();

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::cones
