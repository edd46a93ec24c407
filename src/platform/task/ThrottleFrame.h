#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/detail/HandlerFailure.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::task {

// Of the values published within one frame, passes on only the last, once, in the Update phase of
// the next frame (read from FrameClock::Current(), queued on MainLoopScheduler::Current()). Meant
// for work that should run once however often its inputs changed in a frame, e.g. a refresh.
// A completion waits for a pending value to be passed on first. Disposing drops a pending value.
template <typename T>
reactive::Observable<T> ThrottleFrame(const reactive::Observable<T>& source) {
    return reactive::Observable<T>::Create([source](reactive::Observer<T> observer) {
        struct Throttle {
            reactive::Observer<T> downstream;
            std::optional<T> pending;
            std::int64_t pendingSince = 0;
            bool flushQueued = false;
            bool completed = false;
            bool stopped = false;
            reactive::Disposable upstream;

            void Complete() {
                stopped = true;
                reactive::detail::CallCompleted(downstream);
            }
        };
        auto throttle = std::make_shared<Throttle>();
        throttle->downstream = std::move(observer);
        const std::weak_ptr<Throttle> weak = throttle;

        // Re-queues itself until a later frame than the one the burst began in.
        auto flush = std::make_shared<std::function<void()>>();
        *flush = [weak, flushWeak = std::weak_ptr<std::function<void()>>(flush)] {
            const auto self = weak.lock();
            if (self == nullptr || self->stopped) {
                return;
            }
            if (time::FrameClock::Current().FrameCount() <= self->pendingSince) {
                if (const auto again = flushWeak.lock()) {
                    MainLoopScheduler::Current().Post([again] { (*again)(); }, FramePhase::Update);
                }
                return;
            }
            self->flushQueued = false;
            if (self->pending) {
                T value = std::move(*self->pending);
                self->pending.reset();
                reactive::detail::Call(self->downstream.onNext, value);
            }
            if (self->completed && !self->stopped) {
                self->Complete();
            }
        };

        // The observer owns the throttle, so a subscription whose handle is dropped lives as long
        // as its stream, as every subscription does; queued flushes only hold it weakly.
        reactive::Disposable upstream = source.Subscribe(reactive::Observer<T>{
            [throttle, flush](const T& value) {
                Throttle* const self = throttle.get();
                if (self->stopped) {
                    return;
                }
                if (!self->pending) {
                    self->pendingSince = time::FrameClock::Current().FrameCount();
                }
                self->pending = value;
                if (!self->flushQueued) {
                    self->flushQueued = true;
                    MainLoopScheduler::Current().Post([flush] { (*flush)(); }, FramePhase::Update);
                }
            },
            [throttle] {
                Throttle* const self = throttle.get();
                if (self->stopped) {
                    return;
                }
                self->completed = true;
                if (!self->pending) {
                    self->Complete();
                }
            }});
        throttle->upstream = upstream;
        if (throttle->stopped) {
            upstream.Dispose();
        }
        return reactive::Disposable::Create([throttle] {
            throttle->stopped = true;
            throttle->pending.reset();
            throttle->upstream.Dispose();
        });
    });
}

}  // namespace tobrins::platform::task
