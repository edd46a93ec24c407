#pragma once

#include "shop/IScreenBlackout.h"

namespace tobrins::shop::testing {

// A blackout counter that never drops below 0, as the interface's does.
class CountingBlackout final : public IScreenBlackout {
public:
    void Register() override { ++count; }
    void Unregister() override {
        ++unregisters;
        if (count > 0) {
            --count;
        }
    }
    void ShowWaitingImage() override { waiting = true; }
    void HideWaitingImage() override { waiting = false; }

    int count = 0;
    int unregisters = 0;
    bool waiting = false;
};

}  // namespace tobrins::shop::testing
