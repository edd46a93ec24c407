/*
 * Gathers the machine's raw facts into one plain record, which is returned by value and read in a
 * single pass. The platform name is fixed at build time, while the rest comes from the device, the
 * time zone and the clock.
 */
#include "analytics/ClientInfoSource.h"

#include <exception>

#include "platform/device/DeviceInfo.h"
#include "platform/log/Logger.h"
#include "platform/time/TimeZone.h"
#include "platform/time/WallClock.h"

namespace tobrins::analytics {

ClientInfoSource ClientInfoSource::FromDevice() {
    platform::device::DeviceInfo& device = platform::device::DeviceInfo::Current();
    ClientInfoSource source;
#if defined(_WIN32)
    source.platform = "WindowsPlayer";
#elif defined(__APPLE__)
    source.platform = "OSXPlayer";
#else
    source.platform = "LinuxPlayer";
#endif
    // Set for every build; the manufacturer is not filled here and stays empty.
    source.deviceClass = DeviceClass::Desktop;
    source.model = device.Model();
    source.operatingSystem = device.OperatingSystem();
    source.screenWidth = device.Screen().width;
    source.screenHeight = device.Screen().height;
    source.dpi = device.Dpi();
    source.languageCode = device.Language().code;
    // A throw from the zone or the clock costs only the offset; the fields above keep their
    // values.
    try {
        const platform::time::TimeZone& zone = platform::time::TimeZone::Current();
        source.utcOffset = zone.UtcOffset(platform::time::WallClock::Current().UtcNow());
    } catch (...) {
        // The record reports UTC then, with a warning when the offset is first read.
        source.utcOffset.reset();
    }
    return source;
}

}  // namespace tobrins::analytics
