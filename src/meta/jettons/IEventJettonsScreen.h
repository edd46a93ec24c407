#pragma once

#include <functional>

#include "platform/engine/Vector3.h"

namespace tobrins::meta::jettons {

// The screen the event jettons fly across, as the scene's interface offers it.
class IEventJettonsScreen {
public:
    virtual ~IEventJettonsScreen() = default;

    // Nothing covers the field: only the HUD's own windows are open and no popup is.
    virtual bool IsFieldUncovered() const = 0;
    // Flies the icons of one amount from a world position to the HUD's event jettons target. The
    // answer tells whether they have landed; it holds true as well once the icons are gone without
    // landing (their canvas torn down by a reload).
    virtual std::function<bool()> FlyIcons(const platform::engine::Vector3& worldPosition) = 0;
};

}  // namespace tobrins::meta::jettons
