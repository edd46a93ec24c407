#pragma once

#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"

namespace tobrins::platform::input {

// A count of reasons to ignore pointer input: while any block is held, new presses reach
// neither the UI nor the world (see InputRouter). Windows and popups hold one while they animate
// in, so a touch cannot land on a half-open screen.
//
// A block is a handle that releases when it goes away, so whatever way the holder's work ends
// (done, failed, or its task canceled or destroyed mid-wait) the count comes back down.
class InputBlocker {
public:
    class [[nodiscard]] Handle {
    public:
        Handle() = default;
        Handle(Handle&& other) noexcept;
        Handle& operator=(Handle&& other) noexcept;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { Release(); }

        // Gives the block up now; doing it again, or after the blocker is gone, does nothing.
        void Release();
        bool IsHeld() const { return !state_.expired(); }

    private:
        friend class InputBlocker;
        struct State;
        explicit Handle(std::weak_ptr<State> state) : state_(std::move(state)) {}

        std::weak_ptr<State> state_;
    };

    InputBlocker();
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;
    ~InputBlocker();

    Handle Block();

    bool IsBlocked() const;
    int Count() const;
    // The current state at subscription, then each change between blocked and free.
    reactive::Observable<bool> BlockedStream() const;

private:
    std::shared_ptr<Handle::State> state_;
};

}  // namespace tobrins::platform::input
