#pragma once

namespace tobrins::platform::reactive {

// Something that holds on to a resource (a subscription, a timer, a service's wiring) until
// disposed. Every implementation in this module tolerates Dispose being called again.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace tobrins::platform::reactive
