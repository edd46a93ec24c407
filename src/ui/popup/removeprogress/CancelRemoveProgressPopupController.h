#pragma once

#include <cstdint>
#include <memory>

#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ads {
class NotificationManager;
}
namespace tobrins::analytics {
class HelpDeskService;
}
namespace tobrins::common {
class SecondTickerService;
}
namespace tobrins::server {
class RemoveProgressService;
}
namespace tobrins::ui {
class UIBlackoutService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::removeprogress {

class CancelRemoveProgressPopupProvider;

// Holds the game's start while a removal of the account is pending: counts down to the deletion
// time, offers the cancel and a way to support, and quits the game once the time is up (unless the
// player is writing to support in the feedback form). No local notification is scheduled while it
// is open. One controller per opening, held by a shared pointer.
class CancelRemoveProgressPopupController
    : public std::enable_shared_from_this<CancelRemoveProgressPopupController> {
public:
    static constexpr const char* Error = "AuthorizationError";
    static constexpr const char* ErrorHeader = "RestoreProgressPopup_HeaderText";

    CancelRemoveProgressPopupController(server::RemoveProgressService& removeProgressService,
                                        PopupController& popups,
                                        tobrins::common::SecondTickerService& secondTicker,
                                        UIBlackoutService& blackout, ads::NotificationManager& notifications,
                                        analytics::HelpDeskService& helpDesk);
    virtual ~CancelRemoveProgressPopupController();
    CancelRemoveProgressPopupController(const CancelRemoveProgressPopupController&) = delete;
    CancelRemoveProgressPopupController& operator=(const CancelRemoveProgressPopupController&) = delete;

    // Completes only once a cancel has succeeded; at once, logged, when the popup cannot open.
    platform::task::Task<> Show();
    // Seconds left until the deletion, by the game clock.
    std::int64_t GetTime() const;
    void OnTimeChanged();
    void ShowFeedback();
    platform::task::Task<> SendCancelRequest();

    CancelRemoveProgressPopupProvider* Popup() const { return popup_.Get(); }

private:
    server::RemoveProgressService& removeProgressService_;
    PopupController& popups_;
    tobrins::common::SecondTickerService& secondTicker_;
    UIBlackoutService& blackout_;
    ads::NotificationManager& notifications_;
    analytics::HelpDeskService& helpDesk_;
    platform::ui::ComponentRef<CancelRemoveProgressPopupProvider> popup_;
    bool cancelRequestSuccess_ = false;
    bool isSending_ = false;
    platform::task::TaskCompletionSource<> cancelled_;
};

}  // namespace tobrins::ui::popup::removeprogress
