#pragma once

#include "common/AndroidUtils.h"
#include "platform/device/DeviceInfo.h"

namespace tobrins::common {

// The one entry for the rectangle the interface may place its content in.
struct SafeAreaSelector {
    static platform::device::ScreenRect SafeArea() { return AndroidUtils::SafeArea(); }
};

}  // namespace tobrins::common
