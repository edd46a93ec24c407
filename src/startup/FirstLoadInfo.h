#pragma once

#include "platform/reactive/ReactiveProperty.h"

namespace tobrins::startup {

// Whether the game scene is being set up for the first time in this run: true from the start until
// the first game scene is ready, false for the rest of the run. The first scene hides the
// first-load screen; later ones (after a reload) hide the reload screen instead.
class FirstLoadInfo {
public:
    FirstLoadInfo() = default;
    FirstLoadInfo(const FirstLoadInfo&) = delete;
    FirstLoadInfo& operator=(const FirstLoadInfo&) = delete;

    platform::reactive::ReactiveProperty<bool>& IsFirstLoad() { return isFirstLoad_; }
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsFirstLoad() const { return isFirstLoad_; }

private:
    platform::reactive::ReactiveProperty<bool> isFirstLoad_{true};
};

}  // namespace tobrins::startup
