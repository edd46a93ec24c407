#pragma once

#include <cstdint>

#include "platform/reactive/Observable.h"

namespace tobrins::analytics {

// The player's id on the game server, for the back ends that report it.
class IServerAnalyticsData {
public:
    virtual ~IServerAnalyticsData() = default;
    virtual std::int32_t ServerUid() const = 0;
    virtual platform::reactive::Observable<std::int32_t> ServerIdValueChanged() const = 0;
};

}  // namespace tobrins::analytics
