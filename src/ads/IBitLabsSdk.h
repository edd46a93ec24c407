#pragma once

#include <cstdint>

#include "platform/reactive/Observable.h"

namespace tobrins::ads {

// The BitLabs survey wall: it opens on request and pays fractional amounts.
class IBitLabsSdk {
public:
    virtual ~IBitLabsSdk() = default;

    // Only confirmed rewards, each a finite amount above 0 (see OfferwallPayout).
    virtual platform::reactive::Observable<float> OnRewardedStream() const = 0;
    virtual void Initialize(std::int32_t userId) = 0;
    virtual void TryShow() = 0;
};

}  // namespace tobrins::ads
