#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::jettonsshop {

// One showing of the jettons shop's help popup, over the shop.
class JettonsShopHelpPopupController {
public:
    explicit JettonsShopHelpPopupController(PopupController& popups) : popups_(popups) {}
    virtual ~JettonsShopHelpPopupController() = default;

    // Completes once the popup is open and its animation started.
    virtual platform::task::Task<> Show();

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::jettonsshop
