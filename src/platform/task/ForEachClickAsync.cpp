#include "platform/task/ForEachClickAsync.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/log/Logger.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/OperationCanceledException.h"

namespace tobrins::platform::task {
namespace {

struct ClickLoop {
    std::function<Task<>()> handler;
    bool busy = false;
    bool stopped = false;
    Task<> running;
    reactive::Disposable subscription;
    CancellationRegistration registration;

    ClickLoop() = default;
    ClickLoop(const ClickLoop&) = delete;
    ClickLoop& operator=(const ClickLoop&) = delete;
    ~ClickLoop() { running.Forget(); }

    void Stop() {
        if (stopped) {
            return;
        }
        stopped = true;
        registration.Dispose();
        subscription.Dispose();
        running.Forget();
    }
};

// Reports the handler's outcome itself, so the loop never holds an unobserved failure.
Task<> RunHandler(std::weak_ptr<ClickLoop> loop, Task<> handling) {
    try {
        co_await std::move(handling);
    } catch (const OperationCanceledException&) {
        // Canceled on purpose; nothing to report.
    } catch (...) {
        log::Logger::Exception(std::current_exception(), "Task> a click handler failed");
    }
    if (const auto owner = loop.lock()) {
        owner->busy = false;
    }
}

void OnClick(const std::shared_ptr<ClickLoop>& loop) {
    if (loop->stopped || loop->busy) {
        return;
    }
    loop->busy = true;
    Task<> handling;
    try {
        handling = loop->handler();
    } catch (...) {
        // A handler that is a plain function may throw before it returns a task.
        handling = Task<>::FromException(std::current_exception());
    }
    Task<> run = RunHandler(loop, std::move(handling));
    if (run.IsCompleted()) {
        return;
    }
    if (loop->stopped) {
        run.Forget();
        return;
    }
    loop->running = std::move(run);
}

}  // namespace

reactive::Disposable ForEachClickAsync(const reactive::Observable<reactive::Unit>& clicks,
                                       std::function<Task<>()> handler, CancellationToken token) {
    if (!handler) {
        log::Logger::Error("Task> ForEachClickAsync without a handler ignores the clicks");
        return {};
    }
    if (token.IsCancellationRequested()) {
        return {};
    }
    auto loop = std::make_shared<ClickLoop>();
    loop->handler = std::move(handler);
    const std::weak_ptr<ClickLoop> weak = loop;
    // The stream's observer owns the loop: like any subscription it lives as long as its stream
    // unless disposed.
    loop->subscription = clicks.Subscribe([loop] { OnClick(loop); });
    loop->registration = token.Register([weak] {
        if (const auto owner = weak.lock()) {
            owner->Stop();
        }
    });
    return reactive::Disposable::Create([weak] {
        if (const auto owner = weak.lock()) {
            owner->Stop();
        }
    });
}

}  // namespace tobrins::platform::task
