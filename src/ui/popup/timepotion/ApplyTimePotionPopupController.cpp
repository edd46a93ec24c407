#include "ui/popup/timepotion/ApplyTimePotionPopupController.h"

#include "platform/log/Logger.h"

namespace tobrins::ui::popup::timepotion {

platform::task::Task<void> ApplyTimePotionPopupController::Show(std::int64_t seconds, ViewData viewData) {
    platform::log::Logger::Log("Rewards> no time potion popup is built; {} seconds ({}) are not shown",
                               seconds, viewData.Amount);
    return platform::task::Task<void>::FromResult();
}

}  // namespace tobrins::ui::popup::timepotion
