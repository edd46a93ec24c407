/*
 * Expresses a device's safe area as fractions of its screen and sets them as a rectangle's
 * anchors, leaving the offsets as they are.
 */
#include "platform/ui/SafeAreaFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::platform::ui {

void SafeAreaFitter::Fit(RectTransform& rect, const device::DeviceInfo& device) {
    Fit(rect, device.SafeArea(), device.Screen());
}

void SafeAreaFitter::Fit(RectTransform& rect, const device::ScreenRect& safeArea, device::ScreenSize screen) {
    // The sizes are divisors below, so zero must not get past here.
    if (screen.width <= 0 || screen.height <= 0) {
        log::Logger::Warning("UI> safe area of '{}' not fitted: screen {}x{}", rect.Owner().Name(),
                             screen.width, screen.height);
        return;
    }
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    // A 1000x2000 screen with a safe area at (0, 100) sized 1000x1800 gives anchors (0, 0.05) and
    // (1, 0.95).
    rect.SetAnchors({safeArea.x / width, safeArea.y / height},
                    {(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height});
}

}  // namespace tobrins::platform::ui
