#pragma once

#include <memory>

#include "platform/task/Task.h"

namespace tobrins::field {
class Shaft;
}

namespace tobrins::ui::popup::shaftactivate {

// The popup that offers to activate a shaft. Its activate button closes it and hands the shaft to
// the shaft activation, which sets IsActivated, announces the shaft and pays the shaft's chest or
// cards.
//
// Declared here with what the activation requests call; the popup itself comes with the field
// popups.
class ShaftActivatePopupController {
public:
    virtual ~ShaftActivatePopupController() = default;

    // Runs until the popup has closed; callers do not wait for it.
    virtual platform::task::Task<> Show(std::shared_ptr<field::Shaft> shaft) = 0;

protected:
    ShaftActivatePopupController() = default;
    ShaftActivatePopupController(const ShaftActivatePopupController&) = default;
    ShaftActivatePopupController& operator=(const ShaftActivatePopupController&) = default;
};

}  // namespace tobrins::ui::popup::shaftactivate
