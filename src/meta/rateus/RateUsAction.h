#pragma once

#include <cstdint>

namespace tobrins::meta::rateus {

// A step of the rate-us prompt, as the rate-us service publishes it: Show when the popup has
// opened, then the player's one answer.
enum class RateUsAction : std::int32_t {
    Show = 0,
    Closed = 1,
    Dislike = 2,
    Like = 3,
};

}  // namespace tobrins::meta::rateus
