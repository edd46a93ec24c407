/*
 * Opens the account popups through the scene's popup controller and turns their outcome into
 * something a coroutine can await. Both methods treat a missing popup as a normal case, so the
 * account code that awaits them goes on without one.
 */
#include "startup/roots/ProgressAndAuthPopups.h"

#include <memory>
#include <utility>

#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"
#include "platform/task/FirstValueAsync.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chooseprogress/ChooseProgressPopupController.h"
#include "ui/popup/commonpopups/InfoPopupController.h"

namespace tobrins::startup {

platform::task::Task<bool> ProgressAndAuthPopups::ChooseProgress(
    const server::ProfileComparatorResult& result) {
    const std::shared_ptr<ui::popup::chooseprogress::ChooseProgressPopupController> choice =
        popups_.CreateController<ui::popup::chooseprogress::ChooseProgressPopupController>();
    if (choice == nullptr) {
        platform::log::Logger::Log(
            "Authorization> The choice of progress is not available; the local progress stays");
        // True stands for keeping the local progress, so from the result alone a caller cannot
        // tell this case from a player's own choice.
        co_return true;
    }
    co_return co_await choice->Show(result);
}

platform::task::Task<> ProgressAndAuthPopups::ShowInfoUntilClosed(std::string textKey,
                                                                  std::string headerKey) {
    const std::shared_ptr<ui::popup::commonpopups::InfoPopupController> info =
        popups_.CreateController<ui::popup::commonpopups::InfoPopupController>();
    if (info == nullptr) {
        co_return;
    }
    co_await info->Show(std::move(textKey), std::move(headerKey));
    // Show can finish with no popup on screen; its close stream might then never fire, and the
    // wait below would not end.
    if (info->Popup() == nullptr) {
        co_return;
    }
    // The first close ends the wait. The coroutine holds info until then, so the stream's owner
    // stays alive.
    co_await platform::task::FirstValueAsync(info->CloseStream());
}

}  // namespace tobrins::startup
