#pragma once

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::ui::popup {

// Asked before a popup's close button closes it; true lets it close.
class ICloseConfirmation {
public:
    virtual ~ICloseConfirmation() = default;
    // The token is the asking popup's: it is cancelled when that popup closes by other means.
    virtual platform::task::Task<bool> Confirm(platform::task::CancellationToken token) = 0;

protected:
    ICloseConfirmation() = default;
    ICloseConfirmation(const ICloseConfirmation&) = default;
    ICloseConfirmation& operator=(const ICloseConfirmation&) = default;
};

}  // namespace tobrins::ui::popup
