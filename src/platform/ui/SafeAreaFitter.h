#pragma once

#include "platform/device/DeviceInfo.h"

namespace tobrins::platform::ui {

class RectTransform;

// Keeps content out of display cut-outs and rounded corners: the rectangle's anchors become
// the safe area's share of the screen (a rectangle with zero offsets then covers exactly the
// safe area, given a parent that covers the screen).
class SafeAreaFitter {
public:
    // With the device's safe area and screen.
    static void Fit(RectTransform& rect, const device::DeviceInfo& device);
    // A screen that is not positive in both directions leaves the anchors alone, with a warning.
    static void Fit(RectTransform& rect, const device::ScreenRect& safeArea, device::ScreenSize screen);
};

}  // namespace tobrins::platform::ui
