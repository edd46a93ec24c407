/*
 * Holds an offline-income popup back until the windows and then the popups are closed, and shows
 * it after that. The two waits take no token, so a cancellation during one of them is noticed only
 * once it has ended; hence the check after each.
 */
#include "ui/popup/offlineincome/OfflineIncomePopupOpening.h"

#include "ui/popup/PopupController.h"
#include "ui/popup/offlineincome/AbstractOfflineIncomePopupProvider.h"
#include "ui/window/WindowController.h"

namespace tobrins::ui::popup::offlineincome {

platform::task::Task<AbstractOfflineIncomePopupProvider*> OfflineIncomePopupOpening::Open(
    PopupController& popups, window::WindowController& windows,
    platform::task::CancellationToken cancellation) {
    if (cancellation.IsCancellationRequested()) {
        co_return nullptr;
    }
    co_await windows.AwaitAllWindowsClosed();
    if (cancellation.IsCancellationRequested()) {
        co_return nullptr;
    }
    co_await popups.AwaitAllPopupsClose();
    if (cancellation.IsCancellationRequested()) {
        co_return nullptr;
    }
    AbstractOfflineIncomePopupProvider* view =
        co_await popups.ShowPopupOfType<AbstractOfflineIncomePopupProvider>();
    // Showing takes no token either. The caller gets null and could not close the view itself, so
    // it is closed here.
    if (view != nullptr && cancellation.IsCancellationRequested()) {
        view->Close();
        co_return nullptr;
    }
    co_return view;
}

}  // namespace tobrins::ui::popup::offlineincome
