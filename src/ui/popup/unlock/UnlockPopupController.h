#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "platform/task/Task.h"

namespace tobrins::ui::popup::unlock {

// The popup that shows what a level unlocked: the cards, then the rare and legendary items, one
// after another on its next button.
//
// Declared here with what the portal sequence calls; the popup comes with the cards. Until a table
// makes it, the popup manager makes none and nothing is shown.
class UnlockPopupController {
public:
    // The view class of the popup, as the popup tables name it.
    static constexpr std::string_view PopupViewType = "UnlockPopupProvider";

    virtual ~UnlockPopupController() = default;

    // Ends once the first unlocked thing is shown, or at once when the three lists are empty.
    virtual platform::task::Task<> Show(std::vector<std::string> cardIds,
                                        std::vector<common::RareItemType> rareItems,
                                        std::vector<common::LegendaryItemType> legendaryItems) = 0;

protected:
    UnlockPopupController() = default;
    UnlockPopupController(const UnlockPopupController&) = default;
    UnlockPopupController& operator=(const UnlockPopupController&) = default;
};

}  // namespace tobrins::ui::popup::unlock
