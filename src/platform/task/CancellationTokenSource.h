#pragma once

#include <memory>
#include <vector>

#include "platform/task/CancellationToken.h"
#include "platform/task/DelayType.h"

namespace tobrins::platform::task {

namespace detail {
class CancellationState;
}

// Where cancellation starts. Copies share one source (as a reference would), so a source can be
// handed to whoever decides when to cancel. Nothing is canceled or disposed by dropping handles.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const;
    bool IsCancellationRequested() const;
    bool IsDisposed() const;

    // Cancels the token and runs its callbacks synchronously, in registration order.
    // Does nothing once canceled or disposed.
    void Cancel();
    // Cancels once the time has passed on FrameClock::Current(), checked in the Update phase.
    // A new call replaces the pending one; zero or less cancels now.
    void CancelAfter(double seconds, DelayType type = DelayType::Realtime);
    // Drops every callback without running it and stops a pending CancelAfter; the token keeps
    // the state it had. Safe to call again, and before or after Cancel.
    void Dispose();

    // A source that is canceled when any of the tokens is (at once if one already is). Its own
    // Cancel does not reach the tokens it follows; disposing it stops following them.
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first,
                                                           const CancellationToken& second);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace tobrins::platform::task
