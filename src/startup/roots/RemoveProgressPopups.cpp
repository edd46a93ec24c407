/*
 * Creates the request and cancel popups through the popup factory at each call and shows them. The
 * request is started and left to itself, while the cancel popup is awaited. If the factory returns
 * null, the method logs an error and ends normally, so the caller sees no failure.
 */
#include "startup/roots/RemoveProgressPopups.h"

#include <memory>

#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/removeprogress/CancelRemoveProgressPopupController.h"
#include "ui/popup/removeprogress/RequestRemoveProgressPopupController.h"

namespace tobrins::startup {

void RemoveProgressPopups::ShowRequestRemovePopup() {
    const auto request =
        popups_.CreateController<ui::popup::removeprogress::RequestRemoveProgressPopupController>();
    if (request == nullptr) {
        platform::log::Logger::Error("RemoveProgress> No removal request popup can be built in this scene");
        return;
    }
    // The open view keeps its controller.
    request->Show().Forget();
}

platform::task::Task<> RemoveProgressPopups::ShowCancelRemovePopup() {
    const auto cancel =
        popups_.CreateController<ui::popup::removeprogress::CancelRemoveProgressPopupController>();
    if (cancel == nullptr) {
        platform::log::Logger::Error(
            "RemoveProgress> No cancel popup can be built in this scene; the removal stays pending");
        co_return;
    }
    // The task ends with the popup's own Show task, and the local controller is held until then.
    co_await cancel->Show();
}

}  // namespace tobrins::startup
