/*
 * Opens a confirmation view and turns whatever ends it into a single bool. Show passes the texts,
 * mode and token to the view, ties its answers, its close and its destruction to one completion
 * source, waits, then closes the view if it is still up. The overload with a suffix picks its keys
 * first and calls the same Show.
 */
#include "ui/popup/commonpopups/ConfirmationPopupController.h"

#include <utility>

#include "common/Locale.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/ConfirmationPopupProvider.h"

namespace tobrins::ui::popup::commonpopups {

platform::task::Task<bool> ConfirmationPopupController::Show(
    ConfirmButtonMode mode, std::string description, std::string header,
    platform::task::CancellationToken cancellationToken) {
    ConfirmationPopupProvider* shown = co_await popups_.ShowPopupOfType<ConfirmationPopupProvider>();
    if (shown == nullptr) {
        co_return false;
    }
    // Read after the wait in place of the bare pointer, since the view may be destroyed by then.
    const platform::ui::ComponentRef<ConfirmationPopupProvider> popup(shown);
    shown->Show(std::move(description), std::move(header), mode, std::move(cancellationToken));

    // Whichever comes first answers: a button, the cancellation, or the view going by any other
    // way, so no caller waits on a popup that is gone.
    platform::task::TaskCompletionSource<bool> answer;
    platform::reactive::CompositeDisposable subscriptions;
    // Each handler holds its own copy of answer, and the copies complete one shared task: the
    // first TrySetResult counts and later ones are ignored.
    subscriptions.Add(
        shown->Completed().Subscribe([answer](bool value) mutable { answer.TrySetResult(value); }));
    subscriptions.Add(shown->CloseStream().Subscribe(
        [answer](const platform::reactive::Unit&) mutable { answer.TrySetResult(false); }));
    platform::task::CancellationRegistration onDestroy =
        shown->GetCancellationTokenOnDestroy().Register([answer]() mutable { answer.TrySetResult(false); });

    const bool result = co_await answer.Task();
    subscriptions.Clear();
    onDestroy.Dispose();
    if (ConfirmationPopupProvider* view = popup.Get(); view != nullptr && !view->IsClosing()) {
        view->Close();
    }
    co_return result;
}

platform::task::Task<bool> ConfirmationPopupController::Show(
    ConfirmButtonMode mode, std::string_view defaultDescriptionToken, std::string_view defaultHeaderToken,
    std::string_view localizationTokenSuffix, platform::task::CancellationToken cancellationToken) {
    // With a cancellation token as the fourth argument only the other overload fits, so this does
    // not call itself.
    return Show(mode, GetLocalizationToken(defaultDescriptionToken, localizationTokenSuffix),
                GetLocalizationToken(defaultHeaderToken, localizationTokenSuffix),
                std::move(cancellationToken));
}

std::string ConfirmationPopupController::GetLocalizationToken(std::string_view defaultToken,
                                                              std::string_view suffix) {
    // For the key "Title" and the suffix "_Sale" the candidate is "Title_Sale"; without a text for
    // it, or without a Locale instance, "Title" comes back. An empty suffix gives the default key
    // either way.
    std::string candidate = std::string(defaultToken) + std::string(suffix);
    const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
    if (locale != nullptr && locale->Storage().HasText(candidate)) {
        return candidate;
    }
    return std::string(defaultToken);
}

}  // namespace tobrins::ui::popup::commonpopups
