#pragma once

#include "platform/task/Task.h"

namespace tobrins::meta::cones {

// Opens the cones popups; answered by the interface, which the cones service may not include.
class IConesPopups {
public:
    virtual ~IConesPopups() = default;

    // Completes once the reward popup is shown and wired (or did not open).
    virtual platform::task::Task<void> ShowRewardsPopup() = 0;
    // Fire and forget.
    virtual void ShowHelpPopup() = 0;
    virtual void ShowPremiumPopup() = 0;
};

}  // namespace tobrins::meta::cones
