#pragma once

#include <cstdint>

namespace tobrins::common {

// The music themes by kind. The numbers are those of the audio settings' music events, so never
// renumber.
enum class MusicType : std::int32_t {
    // Silence.
    None = 0,
    Main = 1,
    Desert = 2,
    Zombie = 3,
    Candy = 4,
    Space = 5,
    Halloween = 6,
    Christmas = 7,
    Valentine = 8,
    Easter = 9,
    Submarine = 10,
    // The same theme as the submarine's.
    Dinoage = 10,
    Vudovorav = 20,
    VudovoravSpeedBoost = 21,
};

}  // namespace tobrins::common
