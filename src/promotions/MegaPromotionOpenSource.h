#pragma once

#include <cstdint>

namespace tobrins::promotions {

// What opened a mega promotion's popup.
enum class MegaPromotionOpenSource : std::int32_t {
    UiClick = 0,
};

}  // namespace tobrins::promotions
