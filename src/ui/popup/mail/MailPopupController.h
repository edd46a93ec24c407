#pragma once

#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::analytics {
class MailEvents;
}
namespace tobrins::meta::mail {
class MailService;
}
namespace tobrins::ui::mail {
class MailUIService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::mail {

class MailPopupProvider;

// One showing of the mail popup: the list of this run's letters, refilled when a row expires or a
// letter is read; a click on a letter opens its letter popup.
class MailPopupController {
public:
    MailPopupController(PopupController& popups, ui::mail::MailUIService& mailUi,
                        meta::mail::MailService& mail, analytics::MailEvents* events);
    virtual ~MailPopupController() = default;

    // Completes once the view is open and filled.
    virtual platform::task::Task<> Show();
    MailPopupProvider* Popup() const { return popup_.Get(); }

protected:
    // For stand-ins that record the showing.
    MailPopupController() = default;
    MailPopupController(const MailPopupController&) = default;
    MailPopupController& operator=(const MailPopupController&) = default;

private:
    PopupController* popups_ = nullptr;
    ui::mail::MailUIService* mailUi_ = nullptr;
    meta::mail::MailService* mail_ = nullptr;
    analytics::MailEvents* events_ = nullptr;
    platform::ui::ComponentRef<MailPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::mail
