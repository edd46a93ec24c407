/*
 * Decides when a finish goes out and lets a caller wait for its outcome. TryReportEventFinish
 * raises a flag and leaves a source; IsUpdateRequired takes the flag, and the finish transaction
 * completes the source. Resends use the same source field with nobody waiting.
 */
#include "events/RemoteEventFinish.h"

#include <stdexcept>

#include "events/RealRatingReads.h"
#include "events/RemoteCrowns.h"
#include "platform/task/DelayType.h"
#include "platform/task/Waits.h"
#include "platform/task/WhenAny.h"
#include "server/ServerContext.h"
#include "server/ServerContextExtensions.h"

namespace tobrins::events {

bool RemoteEventFinish::IsUpdateRequired() {
    if (isEventFinishRequested_) {
        isEventFinishRequested_ = false;
        isResendQueued_ = false;
        return true;
    }
    if (resendSource_ != nullptr && resendSource_->Task().IsCompleted()) {
        // A failed resend queues itself again; the source is dropped so that the next one can go
        // out.
        if (!resendSource_->Task().GetResult()) {
            isResendQueued_ = true;
        }
        resendSource_.reset();
    }
    // Nothing is left to finish, which also ends the resending.
    if (!server::ServerContextExtensions::GetIsServerEventStarted(context_) ||
        server::ServerContextExtensions::GetIsServerEventFinished(context_)) {
        isResendQueued_ = false;
        return false;
    }
    if (isResendQueued_ && resendSource_ == nullptr) {
        isResendQueued_ = false;
        resendSource_ = std::make_shared<FinishSource>();
        eventFinishTcs_ = resendSource_;
        return true;
    }
    return crowns_.PlayerCrowns() <= 0 ||
           reads_.CurrentAvailableEventId() != context_.KeysAndCrowns.Value().LastEvent.Id;
}

platform::task::Task<bool> RemoteEventFinish::TryReportEventFinish() {
    if (isEventFinishRequested_) {
        throw std::logic_error("Event finish is already requested");
    }
    isEventFinishRequested_ = true;
    // Held locally, because a resend may replace eventFinishTcs_ during the wait.
    const std::shared_ptr<FinishSource> source = std::make_shared<FinishSource>();
    eventFinishTcs_ = source;
    // The delay still running when the source completes first is stopped with the wait.
    co_await platform::task::WhenAny(
        source->Task(), platform::task::Delay(RequestWaitSeconds, platform::task::DelayType::DeltaTime));
    // Still raised after the wait: no transaction took it. Completing the source with false ends
    // the await below; a request already taken waits for its transaction without a limit.
    if (isEventFinishRequested_) {
        isEventFinishRequested_ = false;
        source->TrySetResult(false);
    }
    const bool result = co_await source->Task();
    eventFinishTcs_.reset();
    co_return result;
}

}  // namespace tobrins::events
