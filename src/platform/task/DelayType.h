#pragma once

namespace tobrins::platform::task {

// Which clock of FrameClock::Current() a timed wait reads.
enum class DelayType {
    DeltaTime,          // scaled game time (FrameClock::Time): stops while the game is paused
    UnscaledDeltaTime,  // game time without the time scale (FrameClock::UnscaledTime)
    Realtime,           // real time since start-up (FrameClock::RealtimeSinceStartup)
};

}  // namespace tobrins::platform::task
