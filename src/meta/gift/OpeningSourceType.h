#pragma once

#include <cstdint>

namespace tobrins::meta::gift {

// Where a gift's popup was opened from.
enum class OpeningSourceType : std::int32_t {
    // The HUD's offer button of the gift.
    Hud = 1,
    // The game's entry.
    ToGamePopup = 2,
    // A rewarded ad the player declined.
    Trigger = 3,
};

}  // namespace tobrins::meta::gift
