#pragma once

#include <memory>

#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::server {
class ServerContext;
}

namespace tobrins::events {

class RemoteCrowns;
struct RealRatingReads;

// Reports the end of the server's event: on request (before the end-of-event rewards are paid), or
// by itself when the server still holds an event the player no longer has crowns in or that is no
// longer the available one.
class RemoteEventFinish {
public:
    using FinishSource = platform::task::TaskCompletionSource<bool>;

    // How long a request waits for the rating queue to take it.
    static constexpr double RequestWaitSeconds = 5.0;

    RemoteEventFinish(const server::ServerContext& context, RemoteCrowns& crowns,
                      const RealRatingReads& reads)
        : context_(context), crowns_(crowns), reads_(reads) {}

    // Taking a request clears it (and a queued resend: the request's own outcome counts). A queued
    // resend is taken like a request; when it fails it is queued again, so it goes out again after
    // the rating queue's pause until the server takes it or holds no unfinished event any more.
    bool IsUpdateRequired();
    // For a report that failed: the finish goes out again with the rating traffic, without anyone
    // waiting for it.
    void QueueResend() { isResendQueued_ = true; }
    bool IsResendQueued() const { return isResendQueued_ || resendSource_ != nullptr; }
    // Whether the finish went through; false when no transaction took the request in time. A
    // second call while one waits fails.
    platform::task::Task<bool> TryReportEventFinish();

    // The source the next finish transaction completes; shared with it, so that it stays valid for
    // as long as the transaction runs. Null while no request waits.
    const std::shared_ptr<FinishSource>& EventFinishTcs() const { return eventFinishTcs_; }
    bool IsEventFinishRequested() const { return isEventFinishRequested_; }

private:
    const server::ServerContext& context_;
    RemoteCrowns& crowns_;
    const RealRatingReads& reads_;
    bool isEventFinishRequested_ = false;
    bool isResendQueued_ = false;
    // The outcome of the resend handed out last; looked at when the queue asks next.
    std::shared_ptr<FinishSource> resendSource_;
    std::shared_ptr<FinishSource> eventFinishTcs_;
};

}  // namespace tobrins::events
