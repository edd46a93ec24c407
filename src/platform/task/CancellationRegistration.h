#pragma once

#include <cstdint>
#include <memory>

namespace tobrins::platform::task {

namespace detail {
class CancellationState;
}

// A callback registered on a CancellationToken. Dispose removes it if it has not run yet.
// Like the handles of the reactive streams, dropping a registration does not remove the callback:
// it stays until the token is canceled or its source disposed. Copies refer to the same callback.
class CancellationRegistration {
public:
    CancellationRegistration() noexcept = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id) noexcept
        : state_(std::move(state)), id_(id) {}

    // Safe to call again, after the callback ran, or after the source went away.
    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

}  // namespace tobrins::platform::task
