#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::piggybank {

// Opens the piggy bank's popup, where its gems are bought: what the HUD asks the popup factory
// for (PiggyBankJarPopupController is the game's).
class PiggyBankPopupController {
public:
    virtual ~PiggyBankPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    PiggyBankPopupController() = default;
    PiggyBankPopupController(const PiggyBankPopupController&) = default;
    PiggyBankPopupController& operator=(const PiggyBankPopupController&) = default;
};

}  // namespace tobrins::ui::popup::piggybank
