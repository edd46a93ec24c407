#pragma once

#include <functional>
#include <memory>

#include "platform/task/CancellationRegistration.h"

namespace tobrins::platform::task {

namespace detail {
class CancellationState;
}

// Tells work that it should stop. A default token (None) is never canceled. Tokens are cheap
// copies of their source's state: they stay valid after the source handle is gone.
class CancellationToken {
public:
    CancellationToken() noexcept = default;

    static CancellationToken None() { return CancellationToken(); }

    bool IsCancellationRequested() const;
    // False for None: such a token never cancels anything.
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledException once cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // The callback runs synchronously inside Cancel, in registration order, or at once when the
    // token is already canceled. It never runs on None or after the source was disposed.
    // A callback that throws is logged and the others still run. A callback must not hold a
    // copy of this token: the token would then keep its own source alive until canceled.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) noexcept
        : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace tobrins::platform::task
