#pragma once

#include <cstdint>

namespace tobrins::analytics {

// Where jettons come from, as the mini-game events report it. Never renumber: the number is sent.
enum class MiniGameCoinSource : std::int32_t {
    Undefined = 0,
    Free = 1,
    Ads = 2,
    Chest = 3,
    Promotion = 4,
    MegaPromotion = 5,
    NoAds = 6,
    DailyTask = 7,
    JettonsShop = 8,
};

}  // namespace tobrins::analytics
