#include "ui/popup/adventure/AdventureCompassInfoPopupController.h"

#include "platform/log/Logger.h"

namespace tobrins::ui::popup::adventure {

platform::task::Task<> AdventureCompassInfoPopupController::Show() {
    platform::log::Logger::Log("Adventure> The compass info popup is not built yet; nothing is shown");
    co_return;
}

}  // namespace tobrins::ui::popup::adventure
