/*
 * Builds a per-frame stream out of one-shot posts to the main loop: a posted callback posts its
 * successor, then calls the observer. The chain ends when its subscription is disposed or its poll
 * object is gone.
 */
#include "tutorial/runtime/EveryUpdate.h"

#include <memory>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observer.h"
#include "platform/task/MainLoopScheduler.h"

namespace tobrins::tutorial {
namespace {

struct UpdatePoll {
    platform::reactive::Observer<platform::reactive::Unit> observer;
    bool isStopped = false;
};

void PostNext(const std::shared_ptr<UpdatePoll>& poll) {
    // The queued callback holds only a weak reference, so a pending post does not keep a poll
    // alive; the disposal closure does.
    platform::task::MainLoopScheduler::Current().Post(
        [weak = std::weak_ptr<UpdatePoll>(poll)] {
            const auto alive = weak.lock();
            if (alive == nullptr || alive->isStopped) {
                return;
            }
            // Queued before the handler runs, so a handler that throws still gets the next frame.
            PostNext(alive);
            // A copy: the handler may end its own subscription.
            const auto onNext = alive->observer.onNext;
            if (onNext) {
                onNext(platform::reactive::Unit{});
            }
        },
        platform::task::FramePhase::Update);
}

}  // namespace

platform::reactive::Observable<platform::reactive::Unit> EveryUpdate() {
    return platform::reactive::Observable<platform::reactive::Unit>::Create(
        [](platform::reactive::Observer<platform::reactive::Unit> observer) {
            auto poll = std::make_shared<UpdatePoll>();
            poll->observer = std::move(observer);
            PostNext(poll);
            return platform::reactive::Disposable::Create([poll] {
                // The flag stops the pending callback; clearing the observer releases what its
                // handlers captured.
                poll->isStopped = true;
                poll->observer = {};
            });
        });
}

}  // namespace tobrins::tutorial
