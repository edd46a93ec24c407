/*
 * Answers the window checkers by passing each question to the window stack, the popups or the
 * blocker. Nothing is cached, so each answer is the state at the time of the call.
 */
#include "tutorial/view/TutorialWindows.h"

#include "ui/popup/PopupController.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/shop/ShopWindowController.h"
#include "ui/window/shop/ShopWindowProvider.h"

namespace tobrins::tutorial {

std::vector<std::string> TutorialWindows::OpenWindows() const {
    return windows_.OpenWindows();
}

bool TutorialWindows::IsOnlyNotClosableWindowsOpened() const {
    return windows_.IsOnlyNotClosableWindowsOpened();
}

std::vector<std::type_index> TutorialWindows::OpenedPopups() const {
    return popups_.OpenedPopups();
}

bool TutorialWindows::IsAnyPopupOpen() const {
    return popups_.IsAnyPopupOpen();
}

int TutorialWindows::UiBlockerCount() const {
    return blocker_.Count();
}

// An empty optional means that there is no shop to watch; a shop that is open but not shown still
// yields an observable. The tests run left to right, so Controller() is reached only on a window
// that was found.
std::optional<platform::reactive::Observable<bool>> TutorialWindows::OpenShopIsShown() const {
    ui::window::shop::ShopWindowProvider* open = nullptr;
    if (!windows_.TryGetOpenedWindowOfType(open) || open == nullptr || open->Controller() == nullptr) {
        return std::nullopt;
    }
    return open->Controller()->IsShown();
}

}  // namespace tobrins::tutorial
