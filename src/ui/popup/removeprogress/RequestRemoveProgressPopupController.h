#pragma once

#include <memory>

#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ads {
class NotificationManager;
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

class RequestRemoveProgressPopupProvider;

// Sends the player's request that the server delete the account. Once the server has accepted
// it, the game stops its local notifications and quits; a refusal is explained and the popup stays
// for another try. One controller per opening, held by a shared pointer; the view keeps it alive.
class RequestRemoveProgressPopupController
    : public std::enable_shared_from_this<RequestRemoveProgressPopupController> {
public:
    static constexpr const char* Error = "AuthorizationError";
    static constexpr const char* ErrorHeader = "RestoreProgressPopup_HeaderText";

    RequestRemoveProgressPopupController(server::RemoveProgressService& removeProgressService,
                                         PopupController& popups, UIBlackoutService& blackout,
                                         ads::NotificationManager& notifications);
    virtual ~RequestRemoveProgressPopupController();
    RequestRemoveProgressPopupController(const RequestRemoveProgressPopupController&) = delete;
    RequestRemoveProgressPopupController& operator=(const RequestRemoveProgressPopupController&) = delete;

    // Opens and wires the popup; completes once it is open. Callers need not await it.
    platform::task::Task<> Show();
    // The request button: completes once the server has answered and the answer is acted on.
    platform::task::Task<> RequestRemove();

    RequestRemoveProgressPopupProvider* Popup() const { return popup_.Get(); }

private:
    server::RemoveProgressService& removeProgressService_;
    PopupController& popups_;
    UIBlackoutService& blackout_;
    ads::NotificationManager& notifications_;
    platform::ui::ComponentRef<RequestRemoveProgressPopupProvider> popup_;
    bool isRequesting_ = false;
};

}  // namespace tobrins::ui::popup::removeprogress
