#include "ui/popup/adventure/AdventurePremiumPassPopupController.h"

#include "platform/log/Logger.h"

namespace tobrins::ui::popup::adventure {

platform::task::Task<> AdventurePremiumPassPopupController::Show() {
    platform::log::Logger::Log("Adventure> The premium-pass popup is not built yet; nothing is shown");
    co_return;
}

}  // namespace tobrins::ui::popup::adventure
