#pragma once

#include "platform/device/DeviceInfo.h"

namespace tobrins::common {

// The iPhone's safe area: the platform's with its lower margin cut to 60 percent.
class IOSUtils {
public:
    static platform::device::ScreenRect SafeArea();
    static platform::device::ScreenRect SafeAreaRaw();
    static platform::device::ScreenRect RecalculateBottomOffset();
    static void ResetCaches();
};

}  // namespace tobrins::common
