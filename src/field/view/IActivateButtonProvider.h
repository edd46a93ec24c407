#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::field::view {

// An overlay with an activate button: those of shafts, gates and the portal.
class IActivateButtonProvider {
public:
    virtual ~IActivateButtonProvider() = default;

    // Clicks of the activate button; the stream ends (its subscribers released) with the button.
    virtual platform::reactive::Observable<platform::reactive::Unit> ActivateButtonClicks() const = 0;

protected:
    IActivateButtonProvider() = default;
    IActivateButtonProvider(const IActivateButtonProvider&) = default;
    IActivateButtonProvider& operator=(const IActivateButtonProvider&) = default;
};

}  // namespace tobrins::field::view
