#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::piggybank {

// Opens the piggy bank's popup, where its gems are bought.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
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
