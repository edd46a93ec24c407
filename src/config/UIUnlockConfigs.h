#pragma once

#include "config/UIButtons.h"
#include "config/UIUnlockConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The unlock rules of the HUD buttons of a mode.
using UIUnlockConfigs = platform::json::OrderedMap<UIButtons, UIUnlockConfig>;

}  // namespace tobrins::config
