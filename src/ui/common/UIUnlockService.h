#pragma once

#include <utility>

#include "config/UIButtons.h"
#include "field/IUIUnlockService.h"
#include "platform/reactive/Observable.h"

namespace tobrins::ui::common {

// Unlocks the HUD buttons with the player's progress.
//
// Declared here with what the shaft automation reads; the unlock rules come with the HUD. Until
// then nothing is unlocked and no check is announced.
class UIUnlockService : public field::IUIUnlockService {
public:
    UIUnlockService() = default;
    ~UIUnlockService() override = default;

    // Buying missing resources is already offered to the player.
    bool IsBuyAbsentResourcesUnlocked() const override { return false; }
    // Each button and whether it is unlocked, on every unlock check.
    platform::reactive::Observable<std::pair<config::UIButtons, bool>> CheckStream() const override {
        return platform::reactive::Observable<std::pair<config::UIButtons, bool>>();
    }

protected:
    UIUnlockService(const UIUnlockService&) = default;
    UIUnlockService& operator=(const UIUnlockService&) = default;
};

}  // namespace tobrins::ui::common
