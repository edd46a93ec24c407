/*
 * Caches a safe area whose lower margin is reduced while its upper edge stays put, computed from
 * the current device on the first read and kept until ResetCaches; SafeAreaRaw bypasses both.
 */
#include "common/IOSUtils.h"

namespace tobrins::common {

namespace {

using platform::device::ScreenRect;

// Computed once; a computed zero rectangle is computed again on the next read.
ScreenRect& IOSSafeAreaCache() {
    static ScreenRect cached;
    return cached;
}

}  // namespace

ScreenRect IOSUtils::SafeArea() {
    ScreenRect& cached = IOSSafeAreaCache();
    if (cached == ScreenRect{}) {
        cached = RecalculateBottomOffset();
    }
    return cached;
}

ScreenRect IOSUtils::SafeAreaRaw() {
    return platform::device::DeviceInfo::Current().SafeArea();
}

ScreenRect IOSUtils::RecalculateBottomOffset() {
    const ScreenRect area = platform::device::DeviceInfo::Current().SafeArea();
    const float yMax = area.YMax();
    // The height absorbs the cut: y 100 and height 700 become y 60 and height 740, with yMax still
    // 800.
    const float y = 0.6f * area.y;
    return ScreenRect{area.x, y, area.width, yMax - y};
}

void IOSUtils::ResetCaches() {
    IOSSafeAreaCache() = ScreenRect{};
}

}  // namespace tobrins::common
