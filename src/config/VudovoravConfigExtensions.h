#pragma once

#include <cstdint>

#include "config/VudovoravConfig.h"
#include "config/VudovoravObjectConfig.h"
#include "config/VudovoravObjectSequence.h"

namespace tobrins::config {

struct VudovoravConfigExtensions {
    // The parts of a level, stretch by stretch. A level the config does not have is logged and
    // has no parts, so the game shows an empty level rather than stopping.
    static VudovoravObjectSequence ListObjects(const VudovoravConfig& config, std::int32_t level);

    // The parts one stretch has, in the order empty, upgrade, heap, collector, vault.
    static VudovoravObjectSequence ListObjects(const VudovoravObjectConfig& object) {
        return VudovoravObjectSequence(std::span<const VudovoravObjectConfig>(&object, 1));
    }
};

}  // namespace tobrins::config
