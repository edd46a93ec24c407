#pragma once

#include <string>

#include "platform/task/Task.h"
#include "ui/popup/chestinfo/ChestInfoSources.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::chestinfo {

// The chest contents popup behind the info buttons of offered chests. It grants nothing. One
// controller per showing; the callers drop it once the show has started, so nothing of the show
// depends on it.
//
// A chest the mode does not have is logged with its id and the popup stays with its name as the
// template has it and without the chest view; its close button works as always.
class MainChestInfoPopupController {
public:
    MainChestInfoPopupController(PopupController& popups, ChestInfoSources sources);
    virtual ~MainChestInfoPopupController() = default;
    MainChestInfoPopupController(const MainChestInfoPopupController&) = delete;
    MainChestInfoPopupController& operator=(const MainChestInfoPopupController&) = delete;

    // The contents at the main game's player level, also in a live event.
    virtual platform::task::Task<> Show(std::string chestId);
    // The contents at the current mode's player level.
    virtual platform::task::Task<> ShowEventChest(std::string chestId);
    // At the main game's level, the elixir listed with the main game's icon.
    virtual platform::task::Task<> ShowForEventRewards(std::string chestId);

    // The info buttons of event rewards: a controller from the popup factory shows the chest for
    // event rewards and is held until the showing ends. Nothing opens when the factory has none.
    static void StartForEventRewards(PopupController& popups, std::string chestId);

private:
    PopupController& popups_;
    ChestInfoSources sources_;
};

}  // namespace tobrins::ui::popup::chestinfo
