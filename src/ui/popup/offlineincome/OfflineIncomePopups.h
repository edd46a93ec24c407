#pragma once

#include <memory>

#include "ads/IOfflineIncomePopupController.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::offlineincome {

// What the shaft work asks of the popups for the offline income: a new controller from the mode's
// table (the main game's or a live event's popup), and the open popup.
class OfflineIncomePopups final : public tobrins::ads::IOfflineIncomePopups {
public:
    explicit OfflineIncomePopups(PopupController& popups) : popups_(popups) {}

    std::shared_ptr<tobrins::ads::IOfflineIncomePopupController> CreateController() override;
    // The open view, waited for frame by frame. The popup manager owns it: the pointer is for the
    // redraw at hand, never to be kept.
    platform::task::Task<std::shared_ptr<tobrins::ads::AbstractOfflineIncomePopupProvider>> TryGetPopupAsync()
        override;

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::offlineincome
