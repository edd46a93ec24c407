/*
 * Shows a live event's offline income and reports its claim as false, meaning undoubled.
 */
#include "ui/popup/offlineincome/EventOfflineIncomePopupController.h"

#include "platform/engine/GameObject.h"
#include "ui/popup/offlineincome/AbstractOfflineIncomePopupProvider.h"
#include "ui/popup/offlineincome/OfflineIncomePopupOpening.h"

namespace tobrins::ui::popup::offlineincome {

platform::task::Task<> EventOfflineIncomePopupController::Show(
    const BigInteger& earned, std::int64_t passedSeconds, platform::task::CancellationToken cancellation) {
    // Keeps the controller alive across the wait; earned is a reference, so its value is copied
    // before the caller's can go away.
    const std::shared_ptr<EventOfflineIncomePopupController> self = shared_from_this();
    const BigInteger reward = earned;
    // Set before the wait, so IsOpen() is already true while the popup waits to open.
    isOpen_ = true;
    AbstractOfflineIncomePopupProvider* view =
        co_await OfflineIncomePopupOpening::Open(popups_, windows_, cancellation);
    if (view == nullptr) {
        isOpen_ = false;
        co_return;
    }
    platform::engine::GameObject& owner = view->Owner();
    view->CloseStream()
        .Subscribe([self](const platform::reactive::Unit&) { self->isOpen_ = false; })
        .AddTo(owner);
    view->ClaimRewardClicked()
        .Subscribe([self, view](const platform::reactive::Unit&) {
            // The claim is reported before the popup is asked to close; a listener may have closed
            // it already, hence the check.
            self->claimRewardSubject_.OnNext(false);
            if (!view->IsClosing()) {
                view->Close();
            }
        })
        .AddTo(owner);
    view->UpdateView(reward, passedSeconds);
}

}  // namespace tobrins::ui::popup::offlineincome
