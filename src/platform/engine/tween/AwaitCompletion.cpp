/*
 * Bridges a tween to an awaitable task. AwaitCompletion answers at once for an empty, complete or
 * killed tween; otherwise Wait ties the completion and kill listeners to one completion source and
 * suspends on it. A canceled token kills the tween, and the kill listener then ends the wait.
 */
#include "platform/engine/tween/AwaitCompletion.h"

#include <memory>
#include <utility>

#include "platform/engine/tween/detail/TweenCore.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::platform::engine::tween {
namespace {

// Withdraws the token callback when the wait ends, however it ends.
class RegistrationScope {
public:
    explicit RegistrationScope(task::CancellationRegistration registration)
        : registration_(std::move(registration)) {}
    ~RegistrationScope() { registration_.Dispose(); }
    RegistrationScope(const RegistrationScope&) = delete;
    RegistrationScope& operator=(const RegistrationScope&) = delete;

private:
    task::CancellationRegistration registration_;
};

task::Task<> Wait(std::shared_ptr<detail::TweenCore> core, task::CancellationToken token) {
    task::TaskCompletionSource<> done;
    // The listeners capture the source and not the core, so storing them in the tween creates no
    // ownership cycle.
    core->AddCompletionListener([done]() mutable { done.TrySetResult(); });
    core->AddKillListener([done]() mutable { done.TrySetCanceled(); });
    const std::weak_ptr<detail::TweenCore> weak = core;
    core.reset();  // the wait must not keep a tween alive that everyone else dropped
    RegistrationScope scope(token.Register([weak] {
        if (const auto tween = weak.lock()) {
            tween->Guarded("Kill", [&tween] { tween->Kill(false); });
        }
    }));
    co_await done.Task();
}

}  // namespace

task::Task<> AwaitCompletion(Tween tween, task::CancellationToken token) {
    const auto& core = tween.Core();
    // Tested before IsKilled, so a tween that reports both counts as completed.
    if (core == nullptr || core->IsComplete()) {
        return task::Task<>::FromResult();
    }
    if (core->IsKilled()) {
        return task::Task<>::FromCanceled();
    }
    // Wait takes the pointer by value, so its coroutine frame does not depend on the local handle.
    return Wait(core, std::move(token));
}

}  // namespace tobrins::platform::engine::tween
