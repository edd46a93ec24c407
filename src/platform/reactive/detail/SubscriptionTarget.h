#pragma once

#include <cstdint>
#include <memory>

#include "platform/reactive/Disposable.h"

namespace tobrins::platform::reactive::detail {

// What a subscription handle points back to. The handle holds it weakly, so disposing a
// subscription of a stream that no longer exists is harmless.
class SubscriptionTarget : public std::enable_shared_from_this<SubscriptionTarget> {
public:
    virtual ~SubscriptionTarget() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;

protected:
    // The target must be owned by a shared_ptr.
    Disposable MakeSubscription(std::uint64_t id);
};

}  // namespace tobrins::platform::reactive::detail
