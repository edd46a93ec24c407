#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::meta::rateus {

// The store's side of a rating: whatever review flow the platform has.
class IRateUs {
public:
    virtual ~IRateUs() = default;

    // Gets ready ahead of the player's yes (a store may hand out what a review needs in advance);
    // never waited for.
    virtual void Initialize() = 0;
    // Runs the review now; not waited for. Complete follows only when a review actually ran.
    virtual void ShowRateUs() = 0;
    // Fires each time a review has run: the player then counts as having rated the game.
    virtual platform::reactive::Observable<platform::reactive::Unit> Complete() const = 0;
};

}  // namespace tobrins::meta::rateus
