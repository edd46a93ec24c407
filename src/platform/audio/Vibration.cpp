#include "platform/audio/Vibration.h"

#include "platform/log/Logger.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::audio {

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0) {
        log::Logger::Warning("Audio> a vibration of {} ms is refused", milliseconds);
        return;
    }
    // This machine has no vibrator: the request is only recorded and shown in the log.
    log::Logger::Log("Audio> vibrate for {} ms", milliseconds);
    requests_.push_back({milliseconds, time::FrameClock::Current().UnscaledTime()});
}

}  // namespace tobrins::platform::audio
