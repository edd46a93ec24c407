#pragma once

#include "platform/task/Task.h"
#include "ui/popup/magiclevel/MagicLevelHelpProvider.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::magiclevel {

// Opens the magic-level help popup on one of its pages. One controller per showing.
class MagicLevelHelpController {
public:
    explicit MagicLevelHelpController(PopupController& popups);
    virtual ~MagicLevelHelpController() = default;
    MagicLevelHelpController(const MagicLevelHelpController&) = delete;
    MagicLevelHelpController& operator=(const MagicLevelHelpController&) = delete;

    // Completes once the popup shows the page (at once when it cannot open).
    virtual platform::task::Task<> Show(MagicLevelHelpProvider::HelpWindowType type);

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::magiclevel
