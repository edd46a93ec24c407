#pragma once

#include <memory>

#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/ComponentRef.h"
#include "server/ProfileComparatorResult.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::chooseprogress {

class ChooseProgressProvider;

// Asks the player, after a sign-in found another progress on the server, which one to keep. Taking
// a server progress of a lower player level asks for a confirmation first; closing the popup keeps
// the device's progress. One controller per question, held by a shared pointer.
class ChooseProgressPopupController : public std::enable_shared_from_this<ChooseProgressPopupController> {
public:
    static constexpr const char* ToSmallLevelText = "AuthorizationPopup_ToSmallLevel";
    static constexpr const char* ConfirmationHeader = "AuthorizationPopup_Confirmation";

    explicit ChooseProgressPopupController(PopupController& popups);
    virtual ~ChooseProgressPopupController();
    ChooseProgressPopupController(const ChooseProgressPopupController&) = delete;
    ChooseProgressPopupController& operator=(const ChooseProgressPopupController&) = delete;

    // True keeps the device's progress, false takes the server's. True when the popup cannot open
    // or goes away unanswered: the device's progress is never replaced without the player's word.
    platform::task::Task<bool> Show(server::ProfileComparatorResult comparatorResult);
    // The switch button: takes the server's progress, after a confirmation when its level is lower.
    platform::task::Task<> OnSwitch(server::ProfileComparatorResult comparatorResult);

    ChooseProgressProvider* Popup() const { return popup_.Get(); }

private:
    void Decide(bool keepCurrentProgress);

    PopupController& popups_;
    platform::ui::ComponentRef<ChooseProgressProvider> popup_;
    bool waiting_ = true;
    bool keepCurrentProgress_ = true;
    bool clickToCloseButton_ = false;
    bool isConfirming_ = false;
    platform::task::TaskCompletionSource<> decided_;
};

}  // namespace tobrins::ui::popup::chooseprogress
