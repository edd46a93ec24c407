#pragma once

#include "adventure/IAdventurePassPopups.h"
#include "adventure/IAdventurePopups.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::adventure {

class AdventurePopupControllerFactory;

// The adventure rules' way to their popups for one visit: the pass popup a tap on a waiting
// premium cell opens, and the closing of pass popups once a pass is applied.
class AdventurePopups final : public tobrins::adventure::IAdventurePopups,
                              public tobrins::adventure::IAdventurePassPopups {
public:
    AdventurePopups(PopupController& popups, AdventurePopupControllerFactory& popupFactory)
        : popups_(popups), popupFactory_(popupFactory) {}

    void ShowPremiumPassPopup() override;
    void ClosePremiumPassPopups() override;
    platform::task::Task<> AwaitAllPopupsClose() override;

private:
    PopupController& popups_;
    AdventurePopupControllerFactory& popupFactory_;
};

}  // namespace tobrins::ui::popup::adventure
