#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::jettonsshop {

// Opens the jettons shop popup; JettonsShopPopupViewController is the popup's.
class JettonsShopPopupController {
public:
    virtual ~JettonsShopPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    JettonsShopPopupController() = default;
    JettonsShopPopupController(const JettonsShopPopupController&) = default;
    JettonsShopPopupController& operator=(const JettonsShopPopupController&) = default;
};

}  // namespace tobrins::ui::popup::jettonsshop
