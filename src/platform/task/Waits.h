#pragma once

#include <functional>

#include "platform/task/CancellationToken.h"
#include "platform/task/DelayType.h"
#include "platform/task/Task.h"

namespace tobrins::platform::task {

// Waits on the frame loop. Each reads FrameClock::Current() and resumes from
// MainLoopScheduler::Current(), so a test drives them by stepping a FrameClock and running phases.
// A token that is already canceled gives a canceled task at once; canceling later ends the wait
// canceled right inside Cancel. A wait whose queued step is dropped (its scheduler destroyed)
// ends canceled too, so nothing waits forever on a loop that is gone.

// Resumes in the Update phase of the next frame, even when called before this frame's Update phase ran.
Task<> NextFrame(CancellationToken token = {});

// Resumes in the Update phase of the frame whose FrameCount is n more than now; n <= 0 does not wait.
Task<> DelayFrame(int frames, CancellationToken token = {});

// Resumes in this frame's EndOfFrame phase, or the next frame's when called during that phase.
Task<> WaitForEndOfFrame(CancellationToken token = {});

// Checks the predicate now and then once in every Update phase until it holds. A predicate that
// throws ends the wait with its exception.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

// Resumes in the first Update phase at which the chosen clock has advanced by the seconds.
// Zero or less does not wait; a NaN is logged and taken as zero.
Task<> Delay(double seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
Task<> Delay(double seconds, CancellationToken token);

}  // namespace tobrins::platform::task
