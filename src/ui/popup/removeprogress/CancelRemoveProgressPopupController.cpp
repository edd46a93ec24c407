/*
 * Runs the countdown popup of a pending account removal and keeps its caller waiting until the
 * removal is cancelled. Show opens the popup, wires its two buttons and the second ticker to this
 * controller, then waits on cancelled_. SendCancelRequest is what completes that wait, after the
 * server has agreed, while OnTimeChanged may quit the game first. Both share
 * cancelRequestSuccess_, which stops the countdown from quitting once the cancel has gone through.
 */
#include "ui/popup/removeprogress/CancelRemoveProgressPopupController.h"

#include <exception>

#include "ads/NotificationManager.h"
#include "common/PlatformExtension.h"
#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "server/RemoveProgressService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/feedback/FeedbackPopupProvider.h"
#include "ui/popup/feedback/SupportEntry.h"
#include "ui/popup/removeprogress/CancelRemoveProgressPopupProvider.h"
#include "ui/root/UIBlackoutService.h"

namespace tobrins::ui::popup::removeprogress {

namespace cancel_remove_progress_detail {

// The info controller lives in this coroutine's frame, so it lasts until its popup is done even
// though the caller forgets the task.
platform::task::Task<> ShowError(PopupController& popups) {
    commonpopups::InfoPopupController info(popups);
    co_await info.Show(CancelRemoveProgressPopupController::Error,
                       CancelRemoveProgressPopupController::ErrorHeader);
}

}  // namespace cancel_remove_progress_detail

CancelRemoveProgressPopupController::CancelRemoveProgressPopupController(
    server::RemoveProgressService& removeProgressService, PopupController& popups,
    tobrins::common::SecondTickerService& secondTicker, UIBlackoutService& blackout,
    ads::NotificationManager& notifications, analytics::HelpDeskService& helpDesk)
    : removeProgressService_(removeProgressService),
      popups_(popups),
      secondTicker_(secondTicker),
      blackout_(blackout),
      notifications_(notifications),
      helpDesk_(helpDesk) {}

// Defaulted here and not in the header, where the provider that popup_ refers to is only
// forward-declared.
CancelRemoveProgressPopupController::~CancelRemoveProgressPopupController() = default;

platform::task::Task<> CancelRemoveProgressPopupController::Show() {
    // Keeps the controller alive across both waits below, and through the captured copies for as
    // long as the view's subscriptions last. It is null when no shared pointer owns the
    // controller, so that counts as a failed opening.
    const std::shared_ptr<CancelRemoveProgressPopupController> self = weak_from_this().lock();
    cancelRequestSuccess_ = false;
    CancelRemoveProgressPopupProvider* view =
        co_await popups_.ShowPopupOfType<CancelRemoveProgressPopupProvider>();
    if (view == nullptr || self == nullptr) {
        // Without the popup nobody could cancel, and a start held for that would never end.
        platform::log::Logger::Error(
            "RemoveProgress> The cancel popup cannot open; the game starts with the removal still pending");
        co_return;
    }
    // Set before the subscriptions, because their handlers reach the view through popup_.
    popup_.Reset(view);
    view->FeedbackButtonStream()
        .Subscribe([self](const platform::reactive::Unit&) { self->ShowFeedback(); })
        .AddTo(view->Owner());
    view->CancelRequestButtonStream()
        .Subscribe([self](const platform::reactive::Unit&) { self->SendCancelRequest().Forget(); })
        .AddTo(view->Owner());
    secondTicker_.SecondPassedStream()
        .Subscribe([self](const platform::reactive::Unit&) { self->OnTimeChanged(); })
        .AddTo(view->Owner());
    // Nothing may be scheduled for a player whose account is about to go.
    notifications_.Dispose();
    notifications_.CancelAllNotification();
    // A refused or failed request leaves this waiting, so the player can press the button again.
    co_await cancelled_.Task();
}

// Goes negative once the deadline has passed: a deletion time of 1000 gives 60 at 940 and -5 at
// 1005.
std::int64_t CancelRemoveProgressPopupController::GetTime() const {
    return removeProgressService_.DeleteTime() - tobrins::common::ServerTime::CurrentUtc();
}

// Runs on each tick of the second ticker. With 1 second left the label is still updated; at 0 the
// game quits. If the feedback form is open at that moment, the count runs on below zero, and the
// first tick after the form has closed quits.
void CancelRemoveProgressPopupController::OnTimeChanged() {
    const std::int64_t left = GetTime();
    // A player still writing to support is let finish first.
    if (left < 1 && !cancelRequestSuccess_ &&
        !popups_.IsPopupOpenedOfViewType(feedback::FeedbackPopupProvider::ViewType)) {
        platform::log::Logger::Log("RemoveProgress> The deletion time is reached; the game quits");
        tobrins::common::PlatformExtension::QuitGame();
        return;
    }
    if (CancelRemoveProgressPopupProvider* view = popup_.Get()) {
        view->SetRemainingTime(left);
    }
}

void CancelRemoveProgressPopupController::ShowFeedback() {
    feedback::ShowSupport(helpDesk_, popups_);
}

platform::task::Task<> CancelRemoveProgressPopupController::SendCancelRequest() {
    // One request at a time: the blackout covers the buttons, a second press must not slip under.
    if (isSending_ || cancelRequestSuccess_) {
        co_return;
    }
    // Set before the first wait, so a press that arrives while the request is out finds it.
    isSending_ = true;
    const std::shared_ptr<CancelRemoveProgressPopupController> self = weak_from_this().lock();
    blackout_.Register();
    blackout_.ShowWaitingImage();
    // Stays false when the request throws, so a failure takes the same path as a refusal.
    bool cancelled = false;
    try {
        cancelled = co_await removeProgressService_.CancelRemoveProgress();
    } catch (const std::exception& failure) {
        platform::log::Logger::Exception(failure, "RemoveProgress> The cancel request failed");
    }
    blackout_.Unregister();
    blackout_.HideWaitingImage();
    isSending_ = false;
    if (cancelled) {
        // Brings back the notifications that Show turned off for the pending removal.
        notifications_.Initialize();
        if (CancelRemoveProgressPopupProvider* view = popup_.Get(); view != nullptr && !view->IsClosing()) {
            view->Close();
        }
    } else {
        // Not awaited: the request is over, and the countdown goes on behind the message.
        cancel_remove_progress_detail::ShowError(popups_).Forget();
    }
    // Must be set before the wait in Show is completed, since the code resumed there may run
    // straight away.
    cancelRequestSuccess_ = cancelled;
    if (cancelled) {
        cancelled_.TrySetResult();
    }
}

}  // namespace tobrins::ui::popup::removeprogress
