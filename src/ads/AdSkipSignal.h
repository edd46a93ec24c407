#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ads {

// Raised when the player leaves an ad offer without taking it (an ad popup closed without its
// reward); the gift service may answer with a gift popup. One per game scene.
class AdSkipSignal {
public:
    AdSkipSignal() = default;
    AdSkipSignal(const AdSkipSignal&) = delete;
    AdSkipSignal& operator=(const AdSkipSignal&) = delete;

    void OnNext() { skipped_.OnNext(platform::reactive::Unit{}); }
    platform::reactive::Observable<platform::reactive::Unit> Skipped() const {
        return skipped_.AsObservable();
    }

private:
    platform::reactive::Subject<platform::reactive::Unit> skipped_;
};

}  // namespace tobrins::ads
