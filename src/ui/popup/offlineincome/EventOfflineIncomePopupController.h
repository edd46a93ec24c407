#pragma once

#include <cstdint>
#include <memory>

#include "ads/IOfflineIncomePopupController.h"
#include "platform/reactive/Subject.h"

namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::popup::offlineincome {

// A live event's offline-income popup, once no window and no popup is open: it shows the coins
// of the absence and claims them undoubled. One controller per show.
class EventOfflineIncomePopupController final
    : public tobrins::ads::IOfflineIncomePopupController,
      public std::enable_shared_from_this<EventOfflineIncomePopupController> {
public:
    EventOfflineIncomePopupController(PopupController& popups, window::WindowController& windows)
        : popups_(popups), windows_(windows) {}

    platform::task::Task<> Show(const BigInteger& earned, std::int64_t passedSeconds,
                                platform::task::CancellationToken cancellation) override;
    platform::reactive::Observable<bool> ClaimRewardStream() const override { return claimRewardSubject_; }
    bool IsOpen() const override { return isOpen_; }

private:
    PopupController& popups_;
    window::WindowController& windows_;
    platform::reactive::Subject<bool> claimRewardSubject_;
    bool isOpen_ = false;
};

}  // namespace tobrins::ui::popup::offlineincome
