#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/SoundType.h"

namespace tobrins::vudovorav {

// The look an upgrade switches the vudovorav to: the animation trigger and the vehicle's handling
// preset (1-based).
struct VudovoravLook {
    std::string_view Trigger;
    std::int32_t Preset = 1;
    friend bool operator==(const VudovoravLook&, const VudovoravLook&) = default;
};

// The look of view `index`; the first view and upgrades past the second change nothing.
std::optional<VudovoravLook> LookFor(std::int32_t index);

// The engine sound of view `index` while the player steers or drives, none while both inputs rest.
common::SoundType EngineSoundFor(float steering, float motor, std::int32_t index);

}  // namespace tobrins::vudovorav
