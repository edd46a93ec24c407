/*
 * Counts requests for a positive duration; zero and negative ones are ignored.
 */
#include "platform/device/Vibrator.h"

namespace tobrins::platform::device {

void DesktopVibrator::Vibrate(std::int64_t milliseconds) {
    if (milliseconds > 0) {
        ++requests_;
    }
}

}  // namespace tobrins::platform::device
