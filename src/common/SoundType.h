#pragma once

#include <cstdint>

namespace tobrins::common {

// The sounds the game plays by kind. Only the kinds in use so far are listed; the numbers are
// those of the sound tables, so never renumber.
enum class SoundType : std::int32_t {
    // Plays nothing.
    None = 0,
    BarrelSpawn = 8,
    GemsReceived = 17,
    GemsSpent = 18,
    GoldReceived = 19,
    JettonsReceived = 20,
    JettonsSpent = 21,
    MagicDustReceived = 40,
    KeysReceived = 45,
    CrownsReceived = 46,
};

}  // namespace tobrins::common
