/*
 * Holds what cancellation shares: two flags that are never reset, the callbacks still waiting, and
 * the timer and links that are released when either flag is first set.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/task/CancellationRegistration.h"
#include "platform/task/Task.h"

namespace tobrins::platform::task::detail {

// What a CancellationTokenSource and its tokens share.
class CancellationState : public std::enable_shared_from_this<CancellationState> {
public:
    using Callback = std::function<void()>;
    using CallbackId = std::uint64_t;

    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    ~CancellationState();

    bool IsCanceled() const { return canceled_; }
    bool IsDisposed() const { return disposed_; }

    // Runs the callback now when already canceled (returns 0); never runs it once disposed.
    CallbackId Register(Callback callback);
    // Does nothing for an id that is not in the list, such as 0 or one whose callback Cancel has
    // already taken.
    void Unregister(CallbackId id);

    void Cancel();
    void Dispose();

    // Replaces and destroys an earlier timer; once canceled or disposed, the timer passed in is
    // dropped instead.
    void SetTimer(Task<> timer);
    void AddLink(CancellationRegistration link) { links_.push_back(std::move(link)); }

private:
    void ReleaseAttachments();

    bool canceled_ = false;
    bool disposed_ = false;
    std::deque<std::pair<CallbackId, Callback>> callbacks_;
    // Starts at 1 because Register returns 0 when it stored nothing.
    CallbackId nextId_ = 1;
    Task<> timer_;
    std::vector<CancellationRegistration> links_;
};

}  // namespace tobrins::platform::task::detail
