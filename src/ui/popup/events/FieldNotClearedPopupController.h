#pragma once

#include <functional>

#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::events {

// In a live event: warns that the field is not cleared before the portal is opened. OK closes the
// popup; its transit button closes it and runs the callback (the player goes on all the same).
class FieldNotClearedPopupController {
public:
    explicit FieldNotClearedPopupController(PopupController& popups) : popups_(&popups) {}
    virtual ~FieldNotClearedPopupController() = default;

    // Completes once the popup is shown and wired; callers do not wait for it. The callback runs
    // once for each press of the transit button while the popup lives.
    virtual platform::task::Task<> Show(std::function<void()> onTransit);

protected:
    // For stand-ins that show nothing of their own.
    FieldNotClearedPopupController() = default;
    FieldNotClearedPopupController(const FieldNotClearedPopupController&) = default;
    FieldNotClearedPopupController& operator=(const FieldNotClearedPopupController&) = default;

private:
    PopupController* popups_ = nullptr;
};

}  // namespace tobrins::ui::popup::events
