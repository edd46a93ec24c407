/*
 * Opens the piggy bank view, fills it with the jar's numbers and wires its buttons to the
 * services. Show wraps ShowPopup and turns an exception into a log entry. After ShowPopup ends the
 * view lives on through its subscriptions, which work without this controller. A purchase is only
 * started from here; the view closes when the service reports it as bought.
 */
#include "ui/popup/piggybank/PiggyBankJarPopupController.h"

#include <exception>
#include <memory>

#include "common/ExceptionExtensions.h"
#include "meta/piggybank/PiggyBankEvents.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/reactive/Unit.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/piggybank/PiggyBankHelpPopupController.h"
#include "ui/popup/piggybank/PiggyBankPopupProvider.h"
#include "userdata/GlobalRecords.h"
#include "userdata/PiggyBankData.h"

namespace tobrins::ui::popup::piggybank {

using platform::reactive::Unit;

namespace {

// The shared pointer is taken by value so that the coroutine frame owns the controller until its
// Show has ended; nobody else waits for this task.
platform::task::Task<> PiggyBankHelpShowing(std::shared_ptr<PiggyBankHelpPopupController> help) {
    co_await help->Show();
}

void ShowPiggyBankHelp(PopupController& popups) {
    std::shared_ptr<PiggyBankHelpPopupController> help =
        popups.CreateController<PiggyBankHelpPopupController>();
    // If no controller could be made, the click does nothing.
    if (help != nullptr) {
        PiggyBankHelpShowing(std::move(help)).Forget();
    }
}

}  // namespace

PiggyBankJarPopupController::PiggyBankJarPopupController(PopupController& popups,
                                                         userdata::GlobalRecords& global,
                                                         meta::piggybank::PiggyBankService& piggyBank,
                                                         const meta::piggybank::PiggyBankEvents& events)
    : popups_(popups), global_(global), piggyBank_(piggyBank), events_(events) {}

platform::task::Task<> PiggyBankJarPopupController::Show() {
    std::exception_ptr failure;
    try {
        platform::task::Task<> shown = ShowPopup();
        co_await std::move(shown);
    } catch (...) {
        // The exception is kept and logged after the handler, and the task then completes normally
        // for whoever awaits Show.
        failure = std::current_exception();
    }
    if (failure) {
        tobrins::common::ExceptionExtensions::LogTobrinsException(failure, "PiggyBankPopupController Error.");
    }
}

platform::task::Task<> PiggyBankJarPopupController::ShowPopup() {
    PiggyBankPopupProvider* view = co_await popups_.ShowPopupOfType<PiggyBankPopupProvider>();
    // No view means no subscriptions and no opened event.
    if (view == nullptr) {
        co_return;
    }
    const auto& data = global_.PiggybankData().ReadOnly();
    // The jar's values, the price and the bonus are read once at opening; nothing below refreshes
    // them.
    view->Show(data.CurrentValue(), data.MinimumThreshold(), data.MaximumThreshold(),
               piggyBank_.GetIapPrice(), piggyBank_.Bonus());
    // The view's subscriptions outlive this controller, which ends with its Show: they hold the
    // scene's services, not the controller.
    meta::piggybank::PiggyBankService& piggyBank = piggyBank_;
    PopupController& popups = popups_;
    const meta::piggybank::PiggyBankEvents& events = events_;
    // Capturing a reference by reference binds to the service itself and not to the local name, so
    // the handler stays valid after this coroutine's frame is gone. AddTo ends the subscription
    // with the view.
    view->BuyButtonClickedStream()
        .Subscribe([&piggyBank](const Unit&) { piggyBank.TryBuyPiggyBank(); })
        .AddTo(*view);
    view->CloseStream().Subscribe([&events](const Unit&) { events.PiggyBankPopupClosed(); }).AddTo(*view);
    view->HelpButtonClickedStream()
        .Subscribe([&popups](const Unit&) { ShowPiggyBankHelp(popups); })
        .AddTo(*view);
    // This stream belongs to the service and not to the view, so without AddTo a later purchase
    // would call Close on a view that no longer exists.
    piggyBank_.PiggyBankBought().Subscribe([view](const Unit&) { view->Close(); }).AddTo(*view);
    // Raised last, when the view is filled and all its handlers are in place.
    events_.PiggyBankPopupOpened();
}

void PiggyBankJarPopupController::Buy() {
    piggyBank_.TryBuyPiggyBank();
}

void PiggyBankJarPopupController::OnHelpButtonClicked() {
    ShowPiggyBankHelp(popups_);
}

}  // namespace tobrins::ui::popup::piggybank
