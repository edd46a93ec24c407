#pragma once

#include "platform/reactive/Observable.h"

namespace tobrins::ads {

// An ad unit that reports its paid impressions. Each one is published on a later update step of
// the main loop, never inside the SDK callback that reported it.
template <typename T>
class IAdRevenuePaidSender {
public:
    virtual ~IAdRevenuePaidSender() = default;

    virtual platform::reactive::Observable<T> AdRevenuePaidStream() const = 0;
};

}  // namespace tobrins::ads
