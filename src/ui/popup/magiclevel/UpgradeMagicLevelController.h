#pragma once

#include "platform/task/Task.h"

namespace tobrins::balance {
class MagicLevelInfoProvider;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::magiclevel {

// Announces the magic level just reached: the level and the chest and event bonuses before and
// after. One controller per showing.
class UpgradeMagicLevelController {
public:
    UpgradeMagicLevelController(PopupController& popups, const balance::MagicLevelInfoProvider& magicLevel);
    virtual ~UpgradeMagicLevelController() = default;
    UpgradeMagicLevelController(const UpgradeMagicLevelController&) = delete;
    UpgradeMagicLevelController& operator=(const UpgradeMagicLevelController&) = delete;

    // Completes once the popup shows the level (at once when it cannot open).
    virtual platform::task::Task<> Show();

private:
    PopupController& popups_;
    const balance::MagicLevelInfoProvider& magicLevel_;
};

}  // namespace tobrins::ui::popup::magiclevel
