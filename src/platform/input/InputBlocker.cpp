/*
 * Keeps the block count in a State that the blocker owns and the handles watch through weak
 * pointers. Block() raises the count and Release() lowers it.
 */
#include "platform/input/InputBlocker.h"

#include <utility>

namespace tobrins::platform::input {

struct InputBlocker::Handle::State {
    int count = 0;
    reactive::ReactiveProperty<bool> blocked{false};

    void Change(int by) {
        // The count moves before the property, so a listener that asks IsBlocked() or Count() gets
        // the new value.
        count += by;
        blocked.SetValue(count > 0);
    }
};

// The source is left empty, so its destructor does not lower the count a second time.
InputBlocker::Handle::Handle(Handle&& other) noexcept : state_(std::exchange(other.state_, {})) {}

InputBlocker::Handle& InputBlocker::Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        // Overwriting state_ without this would leave the old block counted for good.
        Release();
        state_ = std::exchange(other.state_, {});
    }
    return *this;
}

void InputBlocker::Handle::Release() {
    // Forgotten before the count changes: a listener of the change that drops this handle finds
    // it already released.
    const auto state = std::exchange(state_, {}).lock();
    if (state != nullptr) {
        state->Change(-1);
    }
}

InputBlocker::InputBlocker() : state_(std::make_shared<Handle::State>()) {}

InputBlocker::~InputBlocker() = default;

InputBlocker::Handle InputBlocker::Block() {
    state_->Change(+1);
    return Handle(state_);
}

bool InputBlocker::IsBlocked() const {
    return state_->count > 0;
}

int InputBlocker::Count() const {
    return state_->count;
}

reactive::Observable<bool> InputBlocker::BlockedStream() const {
    return state_->blocked;
}

}  // namespace tobrins::platform::input
