#pragma once

#include <cstdint>

namespace tobrins::config {

// The items-and-magic config of all modes, as far as the player's records read it.
struct ItemsAndMagicConfig {
    std::int32_t MaxScrollsHistoryLength = 0;
    // The magic level opens once the main game's level index + 1 reaches this.
    std::int32_t MagicLevelUnlockLevel = 0;
};

}  // namespace tobrins::config
