#pragma once

#include <cstdint>

namespace tobrins::userdata {

// Which of the player's directories a server profile document holds.
enum class ProfileCreateMode : std::int32_t {
    All = 0,
    OnlyMain = 1,
    OnlyEventIfPossible = 2,
    OnlyGlobal = 3,
};

}  // namespace tobrins::userdata
