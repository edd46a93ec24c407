#include "ui/popup/events/CollectAllKeyPopupController.h"

#include "ui/popup/PopupController.h"
#include "ui/popup/events/CollectAllKeyPopupProvider.h"

namespace tobrins::ui::popup::events {

platform::task::Task<> CollectAllKeyPopupController::Show() {
    if (popups_ == nullptr) {
        co_return;
    }
    // The view closes itself on OK: nothing is left for the controller to do.
    co_await popups_->ShowPopupOfType<CollectAllKeyPopupProvider>();
}

}  // namespace tobrins::ui::popup::events
