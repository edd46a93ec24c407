#pragma once

#include "ads/OfferwallType.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::ads {

// The player's offerwall bonus level as the offerwall state service keeps it: what the offerwall
// analytics read of it.
class IOfferwallStateService {
public:
    virtual ~IOfferwallStateService() = default;

    // The level now, then every change.
    virtual const platform::reactive::ReadOnlyReactiveProperty<OfferwallType>& Type() const = 0;
};

}  // namespace tobrins::ads
