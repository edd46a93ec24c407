#pragma once

#include <vector>

#include "platform/task/Task.h"
#include "ui/window/chest/ChestRewardWindow.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::chestopen {

// Shows opened chests, one popup per chest and strictly one after another: the next chest's popup
// is asked for only once the previous one has closed. The contents are the player's before any
// popup is asked for, so a failure here loses nothing but the show.
class ChestOpenPopupController {
public:
    using ViewData = window::chest::ChestRewardWindow::ViewData;

    explicit ChestOpenPopupController(PopupController& popups);
    virtual ~ChestOpenPopupController() = default;
    ChestOpenPopupController(const ChestOpenPopupController&) = delete;
    ChestOpenPopupController& operator=(const ChestOpenPopupController&) = delete;

    // Completes once the player has gone through the chest and its popup has closed.
    virtual platform::task::Task<> ShowAsync(ViewData viewData);
    // The chests in the given order; at once for none. The first failure ends the walk and
    // reaches the awaiter.
    virtual platform::task::Task<> ShowAsync(std::vector<ViewData> viewsData);
    // The same, not awaited: a failure is logged.
    virtual void Show(std::vector<ViewData> viewsData);

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::chestopen
