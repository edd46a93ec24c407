#pragma once

#include "platform/numeric/BigInteger.h"

namespace tobrins::events {

// The magic points an event's difficulty and the coolness are reckoned from: the hidden magic
// points for the newer events, the magic level for the older ones.
class IEventMagicPointsProvider {
public:
    virtual ~IEventMagicPointsProvider() = default;

    virtual platform::numeric::BigInteger GetMagicPointsForEventCalculations() const = 0;
};

}  // namespace tobrins::events
