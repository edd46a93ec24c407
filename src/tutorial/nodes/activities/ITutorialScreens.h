#pragma once

namespace tobrins::tutorial {

// What a hint's hand asks of the window stack and the popups: it hides while the player looks
// at anything but the HUD.
class ITutorialScreens {
public:
    virtual ~ITutorialScreens() = default;
    // No window is open but the HUD's, which never close.
    virtual bool IsOnlyNotClosableWindowsOpened() const = 0;
    virtual bool IsAnyPopupOpen() const = 0;
};

}  // namespace tobrins::tutorial
