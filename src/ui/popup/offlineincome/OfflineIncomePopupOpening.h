#pragma once

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::popup::offlineincome {

class AbstractOfflineIncomePopupProvider;

// How both offline-income popups open: once no window and then no popup is open, the view the
// mode's table names. None when the wait was cancelled (a view that opened meanwhile is closed
// again) or the popup cannot open.
class OfflineIncomePopupOpening {
public:
    static platform::task::Task<AbstractOfflineIncomePopupProvider*> Open(
        PopupController& popups, window::WindowController& windows,
        platform::task::CancellationToken cancellation);
};

}  // namespace tobrins::ui::popup::offlineincome
