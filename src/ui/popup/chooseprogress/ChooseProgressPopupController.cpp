/*
 * Turns the clicks on a progress choice popup into one awaited bool. Show opens the view, fills in
 * the levels, subscribes to its buttons, its close and its destruction, then waits on decided_.
 * Every answer goes through Decide, where the first one wins and later ones are dropped. Since
 * waiting_ and decided_ are never reset, a controller serves a single question.
 */
#include "ui/popup/chooseprogress/ChooseProgressPopupController.h"

#include <utility>

#include "platform/log/Logger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/CancellationRegistration.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chooseprogress/ChooseProgressProvider.h"
#include "ui/popup/commonpopups/ConfirmButtonMode.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"

namespace tobrins::ui::popup::chooseprogress {

ChooseProgressPopupController::ChooseProgressPopupController(PopupController& popups) : popups_(popups) {}

ChooseProgressPopupController::~ChooseProgressPopupController() = default;

platform::task::Task<bool> ChooseProgressPopupController::Show(
    server::ProfileComparatorResult comparatorResult) {
    // Keeps the controller alive across the awaits, because the handlers below capture a bare
    // this. It is null, and holds nothing, when no shared pointer owns the controller.
    const std::shared_ptr<ChooseProgressPopupController> self = weak_from_this().lock();
    ChooseProgressProvider* view = co_await popups_.ShowPopupOfType<ChooseProgressProvider>();
    if (view == nullptr) {
        platform::log::Logger::Warning(
            "Authorization> The choice of progress cannot open; the local progress stays");
        co_return true;
    }
    popup_.Reset(view);
    view->SetData(comparatorResult.Level.Current, comparatorResult.MagicLevel.Current,
                  comparatorResult.Level.Remote, comparatorResult.MagicLevel.Remote);

    platform::reactive::CompositeDisposable subscriptions;
    subscriptions.Add(
        view->KeepObservable().Subscribe([this](const platform::reactive::Unit&) { Decide(true); }));
    subscriptions.Add(view->SwitchObservable().Subscribe(
        [this, comparatorResult](const platform::reactive::Unit&) { OnSwitch(comparatorResult).Forget(); }));
    subscriptions.Add(view->CloseStream().Subscribe([this](const platform::reactive::Unit&) {
        // Set before Decide, since completing decided_ may resume Show, which reads the flag to
        // skip closing a popup that is already closing.
        clickToCloseButton_ = true;
        Decide(keepCurrentProgress_);
    }));
    // Gone without a close (the scene ends): no answer, so the device's progress stays.
    platform::task::CancellationRegistration onDestroy =
        view->GetCancellationTokenOnDestroy().Register([this] { Decide(keepCurrentProgress_); });

    co_await decided_.Task();
    // The handlers go before Close is called, so closing the view here does not run them.
    subscriptions.Clear();
    onDestroy.Dispose();
    if (!clickToCloseButton_) {
        if (ChooseProgressProvider* shown = popup_.Get(); shown != nullptr && !shown->IsClosing()) {
            shown->Close();
        }
    }
    co_return keepCurrentProgress_;
}

platform::task::Task<> ChooseProgressPopupController::OnSwitch(
    server::ProfileComparatorResult comparatorResult) {
    // A second click while the confirmation is open is dropped, so the question is not stacked
    // twice.
    if (!waiting_ || isConfirming_) {
        co_return;
    }
    // Only the player levels decide; the magic levels are only shown.
    if (comparatorResult.Level.Remote >= comparatorResult.Level.Current) {
        // Remote 7 against current 5, or 5 against 5, switches at once; remote 4 against 5 goes on
        // to the confirmation.
        Decide(false);
        co_return;
    }
    const std::shared_ptr<ChooseProgressPopupController> self = weak_from_this().lock();
    isConfirming_ = true;
    commonpopups::ConfirmationPopupController confirmation(popups_);
    const bool confirmed =
        co_await confirmation.Show(commonpopups::ConfirmButtonMode::Right, std::string(ToSmallLevelText),
                                   std::string(ConfirmationHeader));
    isConfirming_ = false;
    // A no leaves waiting_ true, so the choice stays open for another answer. If the choice popup
    // went away meanwhile, Decide has already answered and a late yes changes nothing.
    if (confirmed) {
        Decide(false);
    }
}

void ChooseProgressPopupController::Decide(bool keepCurrentProgress) {
    if (!waiting_) {
        return;
    }
    // The flag and the answer are stored before the task completes, so a waiter resumed inside
    // TrySetResult reads the final values.
    waiting_ = false;
    keepCurrentProgress_ = keepCurrentProgress;
    decided_.TrySetResult();
}

}  // namespace tobrins::ui::popup::chooseprogress
