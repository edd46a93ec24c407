#pragma once

#include "tutorial/nodes/activities/ITutorialScreens.h"
#include "ui/popup/PopupController.h"
#include "ui/window/WindowController.h"

namespace tobrins::tutorial {

// The game scene's window stack and popups as a hint's hand asks of them.
class TutorialScreens final : public ITutorialScreens {
public:
    TutorialScreens(const ui::window::WindowController& windows, const ui::popup::PopupController& popups)
        : windows_(windows), popups_(popups) {}

    bool IsOnlyNotClosableWindowsOpened() const override { return windows_.IsOnlyNotClosableWindowsOpened(); }
    bool IsAnyPopupOpen() const override { return popups_.IsAnyPopupOpen(); }

private:
    const ui::window::WindowController& windows_;
    const ui::popup::PopupController& popups_;
};

}  // namespace tobrins::tutorial
