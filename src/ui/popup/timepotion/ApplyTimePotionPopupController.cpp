/*
 * Opens the time potion popup, works out the coins for the skipped seconds and waits until the
 * popup has closed.
 */
#include "ui/popup/timepotion/ApplyTimePotionPopupController.h"

#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupProvider.h"

namespace tobrins::ui::popup::timepotion {

platform::task::Task<void> ApplyTimePotionPopupController::Show(std::int64_t seconds, ViewData viewData) {
    if (popups_ == nullptr) {
        platform::log::Logger::Log("Rewards> no time potion popup is built; {} seconds ({}) are not shown",
                                   seconds, viewData.Amount);
        co_return;
    }
    ApplyTimePotionPopupProvider* popup = co_await popups_->ShowPopupOfType<ApplyTimePotionPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    platform::numeric::BigInteger coins = coins_ ? coins_(seconds) : platform::numeric::BigInteger(0);
    // The popup takes viewData by reference; it lives in this coroutine's frame, which lasts until
    // the awaited Show completes.
    co_await popup->Show(seconds, viewData, std::move(coins));
}

}  // namespace tobrins::ui::popup::timepotion
