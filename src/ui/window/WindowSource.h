#pragma once

#include <cstdint>

namespace tobrins::ui::window {

// Where a window was opened from.
enum class WindowSource : std::int32_t {
    Unknown = 0,
    HudTop = 1,
    HudBottom = 2,
    AbsentBuy = 3,
    CardInfo = 4,
    MiniGame = 5,
    ShaftUpgrade = 6,
    MagicAndItems = 7,
    Surprise = 8,
    OfferToBuyRubies = 9,
};

}  // namespace tobrins::ui::window
