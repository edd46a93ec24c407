#pragma once

#include <utility>

#include "config/UIButtons.h"
#include "platform/reactive/Observable.h"

namespace tobrins::field {

// What the shaft automation reads of the HUD buttons' unlocks with the player's progress; the HUD
// answers it.
class IUIUnlockService {
public:
    virtual ~IUIUnlockService() = default;

    // Buying missing resources is already offered to the player.
    virtual bool IsBuyAbsentResourcesUnlocked() const = 0;
    // Each button and whether it is unlocked, on every unlock check.
    virtual platform::reactive::Observable<std::pair<config::UIButtons, bool>> CheckStream() const = 0;

protected:
    IUIUnlockService() = default;
    IUIUnlockService(const IUIUnlockService&) = default;
    IUIUnlockService& operator=(const IUIUnlockService&) = default;
};

}  // namespace tobrins::field
