#pragma once

#include <cstdint>

namespace tobrins::userdata {

// The mode's record of the player's last visit ("persistent.json" in the mode's directory).
struct PersistentData {
    // Unix seconds of the game clock at the last visit; 0 in a new record.
    std::int64_t LastVisitTimeUtc = 0;
    // The player level of the mode.
    std::int32_t Level = 0;
};

}  // namespace tobrins::userdata
