#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::mail {

// Opens the mail popup.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class MailPopupController {
public:
    virtual ~MailPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    MailPopupController() = default;
    MailPopupController(const MailPopupController&) = default;
    MailPopupController& operator=(const MailPopupController&) = default;
};

}  // namespace tobrins::ui::popup::mail
