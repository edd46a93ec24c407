#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::minigames {

// One showing of the storage game's help popup, over the mini-game window.
class StorageInfoPopupController {
public:
    explicit StorageInfoPopupController(PopupController& popups) : popups_(popups) {}
    virtual ~StorageInfoPopupController() = default;

    // Completes once the popup is open and its animation started.
    virtual platform::task::Task<> Show();

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::minigames
