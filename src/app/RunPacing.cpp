/*
 * Sets up a run in one of two ways at construction: a real-time pacer alone, or a simulated pacer
 * together with a replaced current wall clock and a cap source for visits. A non-null wallClock_
 * marks the simulated case, and the destructor goes by it.
 */
#include "app/RunPacing.h"

#include <utility>

#include "common/VisitClock.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/time/FrameClock.h"
#include "platform/time/SimulatedWallClock.h"
#include "platform/time/SystemWallClock.h"

namespace tobrins::app {

namespace engine = platform::engine;
namespace time = platform::time;

namespace {

const time::WallClock& SystemClock() {
    static const time::SystemWallClock clock;
    return clock;
}

}  // namespace

RunPacing::RunPacing(bool simulated, TargetFrameRatePacer::RateSource rate, const time::WallClock* realClock,
                     std::function<bool()> waitFor) {
    if (!simulated) {
        pacer_ = std::make_unique<TargetFrameRatePacer>(std::move(rate));
        return;
    }
    const time::WallClock* real = realClock != nullptr ? realClock : &SystemClock();
    const time::FrameClock& frameClock = time::FrameClock::Current();
    wallClock_ = std::make_unique<time::SimulatedWallClock>(real->UtcNow(), frameClock);
    time::WallClock::SetCurrent(wallClock_.get());
    // The lambda keeps only a pointer to the real clock and is called long after the constructor
    // returns, so that clock must stay alive until the destructor clears the source.
    common::VisitClock::SetCapSource([real] { return real->UnixSeconds(); });
    auto pacer = std::make_unique<engine::SimulatedFramePacer>(
        engine::SimulatedFramePacer::kDefaultFrameSeconds, frameClock.RealtimeSinceStartup());
    pacer->WaitWhile(std::move(waitFor));
    pacer_ = std::move(pacer);
}

RunPacing::~RunPacing() {
    // Both globals are cleared in the body, before the member that owns the simulated clock is
    // destroyed.
    if (wallClock_ != nullptr) {
        common::VisitClock::SetCapSource({});
        time::WallClock::SetCurrent(nullptr);
    }
}

std::unique_ptr<engine::FramePacer> RunPacing::TakePacer() {
    return std::move(pacer_);
}

}  // namespace tobrins::app
