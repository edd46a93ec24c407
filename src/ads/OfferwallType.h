#pragma once

#include <cstdint>

namespace tobrins::ads {

// Which offerwall the player is offered now: none, the plain one, or one with a bonus.
enum class OfferwallType : std::int32_t {
    NoOfferwall = 0,
    Basic = 1,
    Bonus50Percent = 2,
    BonusX3 = 3,
};

}  // namespace tobrins::ads
