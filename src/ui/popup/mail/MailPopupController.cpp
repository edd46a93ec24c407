/*
 * Opens the mail popup, fills its list and connects the popup's streams to the services. A letter
 * click starts a separate letter popup and reports it to analytics, while an expired row or a read
 * letter fetches the views anew and refills the list. The subscriptions are bound to the popup and
 * capture plain pointers, so the services have to outlive it but this controller need not.
 */
#include "ui/popup/mail/MailPopupController.h"

#include <cstdint>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "analytics/MailEvents.h"
#include "meta/mail/MailService.h"
#include "ui/mail/MailUIService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/mail/LetterPopupController.h"
#include "ui/popup/mail/MailPopupProvider.h"

namespace tobrins::ui::popup::mail {

MailPopupController::MailPopupController(PopupController& popups, ui::mail::MailUIService& mailUi,
                                         meta::mail::MailService& mail, analytics::MailEvents* events)
    : popups_(&popups), mailUi_(&mailUi), mail_(&mail), events_(events) {}

namespace {

// The controller goes once the popup is open, so the popup's subscriptions hold what they use.
platform::task::Task<> MailOpenLetterPopup(std::shared_ptr<LetterPopupController> controller,
                                           ui::mail::LetterView letter) {
    // The coroutine keeps its shared_ptr parameter until it ends, which holds the controller alive
    // while the popup is opening.
    co_await controller->Show(std::move(letter));
}

}  // namespace

platform::task::Task<> MailPopupController::Show() {
    // The protected default constructor leaves the pointers null; Show then completes without
    // opening anything.
    if (popups_ == nullptr) {
        co_return;
    }
    MailPopupProvider* popup = co_await popups_->ShowPopupOfType<MailPopupProvider>();
    popup_.Reset(popup);
    if (popup == nullptr) {
        co_return;
    }
    popup->FillLetters(mailUi_->GetViewForAllViewable());
    if (events_ != nullptr) {
        events_->OnMailScreenOpen();
    }
    // Copied to locals so that the callbacks capture these and not this.
    PopupController* popups = popups_;
    meta::mail::MailService* mail = mail_;
    analytics::MailEvents* events = events_;
    popup->LetterClickStream()
        .Subscribe([popups, mail, events](const ui::mail::LetterView& letter) {
            // The click handler does not wait for the popup: the event below is reported whether
            // or not it opens.
            MailOpenLetterPopup(std::make_shared<LetterPopupController>(*popups, *mail), letter).Forget();
            if (events != nullptr) {
                events->OnLetterPopupOpen(letter.Id,
                                          mail->GetLetterAnalyticsData(letter.Id).TimeToTheOverdue);
            }
        })
        .AddTo(*popup);
    ui::mail::MailUIService* mailUi = mailUi_;
    // Holds the raw popup pointer, which is why both subscriptions using it are tied to the popup
    // by AddTo.
    const auto refill = [popup, mailUi] { popup->FillLetters(mailUi->GetViewForAllViewable()); };
    popup->LetterExpiredStream().Subscribe([refill](const ui::mail::LetterView&) { refill(); }).AddTo(*popup);
    // Listens to the service and not to the letter popup, so a read started elsewhere refreshes
    // the list too.
    mail_->MailReadStream().Subscribe([refill](const std::string&) { refill(); }).AddTo(*popup);
}

}  // namespace tobrins::ui::popup::mail
