#pragma once

#include <cstdint>
#include <string>

#include "platform/task/Task.h"

namespace tobrins::ui::popup::timepotion {

// The popup of a time potion used at once: the coins the shafts earn in its time.
//
// Declared here with what the reward grants need; the popup itself comes with the shop. Until then
// the showing is logged and completes at once (the time is accelerated before it is shown).
class ApplyTimePotionPopupController {
public:
    // The potion as the popup shows it.
    struct ViewData {
        std::string IconSprite;
        std::string Amount;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    ApplyTimePotionPopupController() = default;
    virtual ~ApplyTimePotionPopupController() = default;
    ApplyTimePotionPopupController(const ApplyTimePotionPopupController&) = delete;
    ApplyTimePotionPopupController& operator=(const ApplyTimePotionPopupController&) = delete;

    // Completes when the popup is done.
    virtual platform::task::Task<void> Show(std::int64_t seconds, ViewData viewData);
};

}  // namespace tobrins::ui::popup::timepotion
