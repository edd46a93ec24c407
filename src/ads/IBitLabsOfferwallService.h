#pragma once

#include <cstdint>
#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ads {

// The survey offerwall as the offerwall analytics hear it.
class IBitLabsOfferwallService {
public:
    virtual ~IBitLabsOfferwallService() = default;

    // The survey wall was shown.
    virtual platform::reactive::Observable<platform::reactive::Unit> OnOfferwallShown() const = 0;
    // A survey reward was paid: the wall's raw reward value and the gems given for it.
    virtual platform::reactive::Observable<std::pair<float, std::int32_t>> OnRewarded() const = 0;
};

}  // namespace tobrins::ads
