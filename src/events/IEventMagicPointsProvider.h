#pragma once

#include "platform/numeric/BigInteger.h"

namespace tobrins::events {

// The magic points from which an event's rotation, variant and coolness are reckoned.
class IEventMagicPointsProvider {
public:
    virtual ~IEventMagicPointsProvider() = default;

    virtual platform::numeric::BigInteger GetMagicPointsForEventCalculations() const = 0;
};

}  // namespace tobrins::events
