/*
 * Runs one coroutine that adds up frame times and emits through a subject when a second has
 * gathered. Initialize starts it with a token from stop_, which Dispose and the destructor cancel.
 * Subscribers reach the subject through a wrapper that catches what their handlers throw.
 */
#include "common/SecondTickerService.h"

#include <exception>
#include <utility>

#include "platform/log/Logger.h"
#include "platform/reactive/Observer.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"

namespace tobrins::common {
namespace {

namespace reactive = platform::reactive;
using reactive::Unit;

constexpr double kSecond = 1.0;

}  // namespace

SecondTickerService::SecondTickerService() = default;

SecondTickerService::~SecondTickerService() {
    stop_.Cancel();
}

void SecondTickerService::Initialize() {
    if (started_) {
        return;
    }
    // Dispose does not clear this flag, so a disposed ticker cannot be started again.
    started_ = true;
    loop_ = TickLoop(stop_.Token());
}

reactive::Observable<Unit> SecondTickerService::SecondPassedStream() const {
    // Captures the source and the shared flag instead of this, so the flag stays valid for a
    // stream that outlives the service.
    return reactive::Observable<Unit>::Create(
        [source = secondPassed_.AsObservable(),
         failureLogged = failureLogged_](reactive::Observer<Unit> observer) {
            auto onNext = std::move(observer.onNext);
            return source.Subscribe(reactive::Observer<Unit>{
                [onNext = std::move(onNext), failureLogged](const Unit& tick) {
                    try {
                        onNext(tick);
                    } catch (...) {
                        if (!*failureLogged) {
                            *failureLogged = true;
                            platform::log::Logger::Exception(std::current_exception(),
                                                             "SecondTickerService> a second tick subscriber");
                        }
                    }
                },
                std::move(observer.onCompleted)});
        });
}

void SecondTickerService::Dispose() {
    stop_.Cancel();
    secondPassed_.Dispose();
}

platform::task::Task<> SecondTickerService::TickLoop(platform::task::CancellationToken token) {
    for (;;) {
        // The frame the wait starts in does not count: its delta time lies before the wait began.
        double elapsed = 0.0;
        // Frames of 0.4 s reach 0.4, 0.8 and 1.2, so the third one ticks; the next second starts
        // again from 0, not 0.2.
        while (elapsed < kSecond) {
            co_await platform::task::NextFrame(token);
            elapsed += platform::time::FrameClock::Current().DeltaTime();
        }
        secondPassed_.OnNext();
    }
}

}  // namespace tobrins::common
