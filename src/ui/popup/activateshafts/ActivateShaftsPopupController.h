#pragma once

#include "ui/popup/activateshafts/IActivateShaftsPopupController.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::activateshafts {

// Shows the activate-shafts reminder; its OK button (the frame's close button) closes it.
class ActivateShaftsPopupController final : public IActivateShaftsPopupController {
public:
    explicit ActivateShaftsPopupController(PopupController& popups) : popups_(popups) {}

    platform::task::Task<ActivateShaftsPopupProvider*> Show() override;

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::activateshafts
