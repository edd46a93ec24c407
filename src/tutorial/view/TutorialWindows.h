/*
 * Gives the tutorial's window checkers one interface over three UI controllers, so that they need
 * not know the controllers themselves. It is a read-only adapter: it holds const references and
 * has no state of its own.
 */
#pragma once

#include "tutorial/nodes/checkers/ITutorialWindows.h"

namespace tobrins::ui {
// Declarations are enough here, because the class holds only references; the full headers are
// needed just where the calls are made.
class UIBlockerService;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::tutorial {

// The game scene's window stack, popups and input blocker, as the window checkers ask of them.
class TutorialWindows final : public ITutorialWindows {
public:
    TutorialWindows(const ui::window::WindowController& windows, const ui::popup::PopupController& popups,
                    const ui::UIBlockerService& blocker)
        : windows_(windows), popups_(popups), blocker_(blocker) {}

    std::vector<std::string> OpenWindows() const override;
    bool IsOnlyNotClosableWindowsOpened() const override;
    std::vector<std::type_index> OpenedPopups() const override;
    bool IsAnyPopupOpen() const override;
    int UiBlockerCount() const override;
    std::optional<platform::reactive::Observable<bool>> OpenShopIsShown() const override;

private:
    // Not owned: the three controllers must outlive this object.
    const ui::window::WindowController& windows_;
    const ui::popup::PopupController& popups_;
    const ui::UIBlockerService& blocker_;
};

}  // namespace tobrins::tutorial
