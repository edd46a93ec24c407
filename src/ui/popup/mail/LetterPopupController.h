#pragma once

#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/mail/LetterView.h"

namespace tobrins::meta::mail {
class MailService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::mail {

class LetterPopupProvider;

// One showing of a letter; its read button reads the letter through the mail.
class LetterPopupController {
public:
    LetterPopupController(PopupController& popups, meta::mail::MailService& mail)
        : popups_(popups), mail_(mail) {}

    // Completes once the view is open and filled.
    platform::task::Task<> Show(ui::mail::LetterView letter);
    LetterPopupProvider* Popup() const { return popup_.Get(); }

private:
    PopupController& popups_;
    meta::mail::MailService& mail_;
    platform::ui::ComponentRef<LetterPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::mail
