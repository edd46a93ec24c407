#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::piggybank {

// One showing of the piggy bank's help popup, over the piggy bank popup.
class PiggyBankHelpPopupController {
public:
    explicit PiggyBankHelpPopupController(PopupController& popups) : popups_(popups) {}

    platform::task::Task<> Show();

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::piggybank
