#pragma once

#include <functional>

#include "platform/task/Task.h"

namespace tobrins::ui::popup::events {

// In a live event: warns that the field is not cleared before the portal is opened; its transit
// button runs the callback (the player goes on all the same).
//
// Declared here with what the activation requests call; the popup itself comes with the live
// events.
class FieldNotClearedPopupController {
public:
    virtual ~FieldNotClearedPopupController() = default;

    // Runs until the popup has closed; callers do not wait for it.
    virtual platform::task::Task<> Show(std::function<void()> onTransit) = 0;

protected:
    FieldNotClearedPopupController() = default;
    FieldNotClearedPopupController(const FieldNotClearedPopupController&) = default;
    FieldNotClearedPopupController& operator=(const FieldNotClearedPopupController&) = default;
};

}  // namespace tobrins::ui::popup::events
