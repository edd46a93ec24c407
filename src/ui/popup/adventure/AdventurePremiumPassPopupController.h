#pragma once

#include "platform/task/Task.h"

namespace tobrins::adventure {
class AdventureLevelDataController;
class AdventureLogicManager;
class AdventurePremiumPassManager;
}  // namespace tobrins::adventure
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::adventure {

class AdventurePopupControllerFactory;

// One showing of the pass popup: the passes of the zone on offer, a buy button each, and the info
// button that lists what the zone's premium cells hold. A buy closes the popup, then starts the
// purchase.
class AdventurePremiumPassPopupController {
public:
    AdventurePremiumPassPopupController(PopupController& popups,
                                        tobrins::adventure::AdventurePremiumPassManager& passManager,
                                        AdventurePopupControllerFactory& popupFactory,
                                        tobrins::adventure::AdventureLevelDataController& level,
                                        tobrins::adventure::AdventureLogicManager& logicManager);
    virtual ~AdventurePremiumPassPopupController() = default;

    // Completes once the popup is open, filled and wired; at once when it cannot open.
    virtual platform::task::Task<> Show();

protected:
    // For doubles that count showings (the HUD's tests): Show does nothing.
    AdventurePremiumPassPopupController() = default;

private:
    PopupController* popups_ = nullptr;
    tobrins::adventure::AdventurePremiumPassManager* passManager_ = nullptr;
    AdventurePopupControllerFactory* popupFactory_ = nullptr;
    tobrins::adventure::AdventureLevelDataController* level_ = nullptr;
    tobrins::adventure::AdventureLogicManager* logicManager_ = nullptr;
};

}  // namespace tobrins::ui::popup::adventure
