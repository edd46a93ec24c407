#include "platform/engine/SimulatedFramePacer.h"

#include <cmath>

#include "platform/log/Logger.h"

namespace tobrins::platform::engine {

SimulatedFramePacer::SimulatedFramePacer(double frameSeconds, double startRealtime)
    : frameSeconds_(frameSeconds), startRealtime_(startRealtime) {
    if (!std::isfinite(frameSeconds) || frameSeconds <= 0.0) {
        log::Logger::Warning("Engine> Frame length {} is not a positive number; using {}", frameSeconds,
                             kDefaultFrameSeconds);
        frameSeconds_ = kDefaultFrameSeconds;
    }
}

FrameTiming SimulatedFramePacer::NextFrame() {
    ++frames_;
    // Multiplied rather than summed, so long runs do not drift.
    return FrameTiming{frameSeconds_, startRealtime_ + static_cast<double>(frames_) * frameSeconds_};
}

}  // namespace tobrins::platform::engine
