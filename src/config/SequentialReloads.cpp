#include "config/SequentialReloads.h"

#include <utility>

namespace tobrins::config {
namespace {

// Tells the next reload in line that this one has ended: when it finishes, fails, or is destroyed
// half-way, so the line never stalls behind a reload that nobody awaits any more.
class TurnEnd {
public:
    explicit TurnEnd(std::shared_ptr<platform::task::TaskCompletionSource<>> done) : done_(std::move(done)) {}
    TurnEnd(const TurnEnd&) = delete;
    TurnEnd& operator=(const TurnEnd&) = delete;
    ~TurnEnd() { done_->TrySetResult(); }

private:
    std::shared_ptr<platform::task::TaskCompletionSource<>> done_;
};

}  // namespace

platform::task::Task<> SequentialReloads::Run(Reload reload) {
    const std::shared_ptr<platform::task::TaskCompletionSource<>> previous = last_;
    auto done = std::make_shared<platform::task::TaskCompletionSource<>>();
    last_ = done;
    const TurnEnd turnEnd(done);
    if (previous != nullptr) {
        platform::task::Task<> before = previous->Task();
        co_await std::move(before);
    }
    platform::task::Task<> run = reload();
    co_await std::move(run);
}

}  // namespace tobrins::config
