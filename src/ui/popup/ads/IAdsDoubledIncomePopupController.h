#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::ads {

// Offers doubled income for watching an ad.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class IAdsDoubledIncomePopupController {
public:
    virtual ~IAdsDoubledIncomePopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    IAdsDoubledIncomePopupController() = default;
    IAdsDoubledIncomePopupController(const IAdsDoubledIncomePopupController&) = default;
    IAdsDoubledIncomePopupController& operator=(const IAdsDoubledIncomePopupController&) = default;
};

}  // namespace tobrins::ui::popup::ads
