/*
 * Removes a callback by id through a weak reference; id 0 marks a handle with nothing to remove.
 */
#include "platform/task/CancellationRegistration.h"

#include "platform/task/detail/CancellationState.h"

namespace tobrins::platform::task {

void CancellationRegistration::Dispose() {
    if (id_ == 0) {
        return;
    }
    if (const auto state = state_.lock()) {
        state->Unregister(id_);
    }
    state_.reset();
    id_ = 0;
}

}  // namespace tobrins::platform::task
