#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/reactive/Observable.h"

namespace tobrins::tutorial {

// What the window and popup checkers ask of the window stack, the popups and the input blocker.
class ITutorialWindows {
public:
    virtual ~ITutorialWindows() = default;
    // The view types of the open windows, in opening order.
    virtual std::vector<std::string> OpenWindows() const = 0;
    // No window is open but the HUD's, which never close.
    virtual bool IsOnlyNotClosableWindowsOpened() const = 0;
    // The classes of the open popups' views, in opening order.
    virtual std::vector<std::type_index> OpenedPopups() const = 0;
    virtual bool IsAnyPopupOpen() const = 0;
    // How many input blockers are registered.
    virtual int UiBlockerCount() const = 0;
    // Whether the open shop window has built its sections: the value now at subscription, then
    // every change. None while no shop window is open.
    virtual std::optional<platform::reactive::Observable<bool>> OpenShopIsShown() const = 0;
};

}  // namespace tobrins::tutorial
