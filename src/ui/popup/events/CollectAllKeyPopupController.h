#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::events {

// In a live event: tells the player to collect every key of the level before the portal. The
// popup's OK button closes it; the portal stays shut.
class CollectAllKeyPopupController {
public:
    explicit CollectAllKeyPopupController(PopupController& popups) : popups_(&popups) {}
    virtual ~CollectAllKeyPopupController() = default;

    // Completes once the popup is shown; callers do not wait for it.
    virtual platform::task::Task<> Show();

protected:
    // For stand-ins that show nothing of their own.
    CollectAllKeyPopupController() = default;
    CollectAllKeyPopupController(const CollectAllKeyPopupController&) = default;
    CollectAllKeyPopupController& operator=(const CollectAllKeyPopupController&) = default;

private:
    PopupController* popups_ = nullptr;
};

}  // namespace tobrins::ui::popup::events
