/*
 * Answers queries and takes callbacks through the shared state, with a null state acting as never
 * canceled.
 */
#include "platform/task/CancellationToken.h"

#include "platform/task/OperationCanceledException.h"
#include "platform/task/detail/CancellationState.h"

namespace tobrins::platform::task {

bool CancellationToken::IsCancellationRequested() const {
    return state_ != nullptr && state_->IsCanceled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (state_ == nullptr || !callback) {
        return {};
    }
    const auto id = state_->Register(std::move(callback));
    // Id 0 leaves nothing to remove later, so the caller gets an empty registration whose Dispose
    // returns at once.
    if (id == 0) {
        return {};
    }
    return CancellationRegistration(state_, id);
}

}  // namespace tobrins::platform::task
