#pragma once

#include <memory>

#include "platform/task/Task.h"

namespace tobrins::field {
class Gate;
}

namespace tobrins::ui::popup::zoneunlock {

// The popup that opens the zone above a gate: it shows the zone's bonuses and, on the player's
// word, activates the gate and hands out the zone's chest.
//
// Declared here with what the activation requests call; the popup itself comes with the field
// popups.
class IZoneUnlockPopupController {
public:
    virtual ~IZoneUnlockPopupController() = default;

    // Runs until the popup has closed; callers do not wait for it.
    virtual platform::task::Task<> Show(std::shared_ptr<field::Gate> gate) = 0;

protected:
    IZoneUnlockPopupController() = default;
    IZoneUnlockPopupController(const IZoneUnlockPopupController&) = default;
    IZoneUnlockPopupController& operator=(const IZoneUnlockPopupController&) = default;
};

}  // namespace tobrins::ui::popup::zoneunlock
