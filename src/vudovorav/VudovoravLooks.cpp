/*
 * Maps a 1-based view index to its look and engine sound through fixed switches, keeping no state.
 */
#include "vudovorav/VudovoravLooks.h"

#include <cmath>

namespace tobrins::vudovorav {

std::optional<VudovoravLook> LookFor(std::int32_t index) {
    switch (index) {
        case 2:
            return VudovoravLook{"Vudovorav 1 Trigger", 2};
        case 3:
            return VudovoravLook{"Vudovorav 2 Trigger", 3};
        default:
            return std::nullopt;
    }
}

common::SoundType EngineSoundFor(float steering, float motor, std::int32_t index) {
    constexpr float Rest = 0.01f;
    // Both inputs must lie within 0.01 of zero to silence the engine: steering 0 with motor -0.5
    // still sounds, as the sign is dropped.
    if (std::abs(steering) <= Rest && std::abs(motor) <= Rest) {
        return common::SoundType::None;
    }
    switch (index) {
        case 2:
            return common::SoundType::Vudovorav2;
        case 3:
            return common::SoundType::Vudovorav3;
        default:
            return common::SoundType::Vudovorav1;
    }
}

}  // namespace tobrins::vudovorav
