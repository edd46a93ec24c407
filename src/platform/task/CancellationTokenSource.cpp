/*
 * Forwards to one state shared by the source, its copies and its tokens. Timers and links reach
 * that state through weak pointers, so neither keeps it alive. A linked source registers a
 * callback with the tokens it follows and hands the registrations to its own state.
 */
#include "platform/task/CancellationTokenSource.h"

#include <cmath>

#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "platform/task/detail/CancellationState.h"

namespace tobrins::platform::task {
namespace {

// Holds the state weakly: a timer must not keep alive a source that nobody can observe any more.
Task<> CancelLater(std::weak_ptr<detail::CancellationState> weak, double seconds, DelayType type) {
    co_await Delay(seconds, type);
    if (const auto state = weak.lock()) {
        state->Cancel();
    }
}

}  // namespace

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->IsCanceled();
}

bool CancellationTokenSource::IsDisposed() const {
    return state_->IsDisposed();
}

void CancellationTokenSource::Cancel() {
    state_->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds, DelayType type) {
    if (state_->IsCanceled() || state_->IsDisposed()) {
        return;
    }
    // NaN compares false with everything, so it would slip past the check below and reach Delay.
    if (std::isnan(seconds)) {
        log::Logger::Warning("Task> CancelAfter of NaN seconds, canceling now");
        seconds = 0.0;
    }
    if (seconds <= 0.0) {
        state_->Cancel();
        return;
    }
    // Tasks start hot: CancelLater has already run up to its Delay when SetTimer takes the task.
    state_->SetTimer(CancelLater(state_, seconds, type));
}

void CancellationTokenSource::Dispose() {
    state_->Dispose();
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& first,
                                                                         const CancellationToken& second) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>{first, second});
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    for (const auto& token : tokens) {
        // Tokens are checked before any is linked, so if the second of two is already canceled, no
        // callback is left on the first.
        if (token.IsCancellationRequested()) {
            linked.Cancel();
            return linked;
        }
    }
    const std::weak_ptr<detail::CancellationState> weak = linked.state_;
    for (const auto& token : tokens) {
        // A None token gives back an empty registration here, so it adds no way to cancel the
        // linked source.
        linked.state_->AddLink(token.Register([weak] {
            if (const auto state = weak.lock()) {
                state->Cancel();
            }
        }));
    }
    return linked;
}

}  // namespace tobrins::platform::task
