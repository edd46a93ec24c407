#pragma once

#include <cstdint>

namespace tobrins::userdata {

// How far the player has come with a card or an item.
enum class LockingState : std::int32_t {
    Locked = 0,
    // Unlocked, but not yet received.
    NotFound = 1,
    Found = 2,
};

}  // namespace tobrins::userdata
