#pragma once

#include <functional>
#include <memory>

#include "ui/popup/shaftactivate/ShaftActivatePopupController.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::shaftactivate {

// The shaft activation offer as far as the window framework shows it: the popup opens for the
// shaft and its close button closes it; its activate button closes it and hands the shaft on.
class DefaultShaftActivatePopupController final : public ShaftActivatePopupController {
public:
    using Activate = std::function<void(const std::shared_ptr<field::Shaft>&)>;

    // Without an activation the activate button only closes the popup.
    DefaultShaftActivatePopupController(PopupController& popups, Activate activate);

    platform::task::Task<> Show(std::shared_ptr<field::Shaft> shaft) override;

private:
    PopupController& popups_;
    Activate activate_;
};

}  // namespace tobrins::ui::popup::shaftactivate
