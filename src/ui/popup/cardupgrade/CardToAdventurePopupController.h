#pragma once

#include "platform/task/Task.h"

namespace tobrins::adventure {
class AdventureService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::cardupgrade {

// Opens the popup that sends the player to the adventure mode for a card's missing copies.
class CardToAdventurePopupController {
public:
    // adventure: none while the game has no adventure mode; the button then only logs.
    CardToAdventurePopupController(PopupController& popups, tobrins::adventure::AdventureService* adventure);
    virtual ~CardToAdventurePopupController() = default;
    CardToAdventurePopupController(const CardToAdventurePopupController&) = delete;
    CardToAdventurePopupController& operator=(const CardToAdventurePopupController&) = delete;

    // Completes once the popup is open and its button wired (at once when it cannot open).
    virtual platform::task::Task<> Show();

private:
    PopupController& popups_;
    tobrins::adventure::AdventureService* adventure_;
};

}  // namespace tobrins::ui::popup::cardupgrade
