/*
 * Opens a letter popup, fills it and sends the ids of its read clicks to the mail service.
 */
#include "ui/popup/mail/LetterPopupController.h"

#include <string>
#include <utility>

#include "meta/mail/MailService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/mail/LetterPopupProvider.h"

namespace tobrins::ui::popup::mail {

platform::task::Task<> LetterPopupController::Show(ui::mail::LetterView letter) {
    LetterPopupProvider* popup = co_await popups_.ShowPopupOfType<LetterPopupProvider>();
    popup_.Reset(popup);
    if (popup == nullptr) {
        co_return;
    }
    popup->FillLetter(letter);
    // The callback holds the service pointer and not this, so it still works after the controller
    // is gone; the service has to outlive the popup.
    meta::mail::MailService* mail = &mail_;
    popup->ReadStream().Subscribe([mail](const std::string& id) { mail->Read(id); }).AddTo(*popup);
}

}  // namespace tobrins::ui::popup::mail
