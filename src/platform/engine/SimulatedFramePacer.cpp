/*
 * Hands out frames of a fixed length computed from a counter, without pacing them in real time;
 * while a pending condition holds, it gives zero-length frames until the condition clears or the
 * real wait runs too long.
 */
#include "platform/engine/SimulatedFramePacer.h"

#include <cmath>
#include <thread>
#include <utility>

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

void SimulatedFramePacer::WaitWhile(std::function<bool()> pending, std::chrono::milliseconds longestWait) {
    pending_ = std::move(pending);
    longestWait_ = longestWait;
}

// Once the wait has timed out, gaveUp_ keeps the frames running and the warning single until
// pending_ turns false; a later wait then gets a fresh time limit.
bool SimulatedFramePacer::Waits() {
    if (!pending_ || !pending_()) {
        waiting_ = false;
        gaveUp_ = false;
        return false;
    }
    if (gaveUp_) {
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!waiting_) {
        waiting_ = true;
        waitStarted_ = now;
    } else if (now - waitStarted_ > longestWait_) {
        gaveUp_ = true;
        log::Logger::Warning("Engine> Waited {} ms of real time for what the run awaits; the frames go on",
                             longestWait_.count());
        return false;
    }
    return true;
}

FrameTiming SimulatedFramePacer::NextFrame() {
    if (Waits()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++waitingFrames_;
        // frames_ stands still here, so time does too: with start 0, frames of 0.02 s and 3 of
        // them done, a waiting frame reports delta 0 at 0.06 s and the next full one reports 0.08
        // s.
        return FrameTiming{0.0, startRealtime_ + static_cast<double>(frames_) * frameSeconds_};
    }
    ++frames_;
    // Multiplied rather than summed, so long runs do not drift.
    return FrameTiming{frameSeconds_, startRealtime_ + static_cast<double>(frames_) * frameSeconds_};
}

}  // namespace tobrins::platform::engine
