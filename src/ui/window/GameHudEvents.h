#pragma once

#include "platform/reactive/ReactiveProperty.h"

namespace tobrins::ui::window {

// Whether the HUD of the game scene is up: false until the HUD's start has opened its windows.
class GameHudEvents {
public:
    platform::reactive::ReactiveProperty<bool>& IsInitialized() { return isInitialized_; }
    const platform::reactive::ReactiveProperty<bool>& IsInitialized() const { return isInitialized_; }

private:
    platform::reactive::ReactiveProperty<bool> isInitialized_{false};
};

}  // namespace tobrins::ui::window
