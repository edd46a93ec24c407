#pragma once

#include <cstdint>

namespace tobrins::ui::adventure {

// Where one compass bonus reward of the strip stands.
enum class AdventureBonusRewardState : std::int32_t {
    None = 0,
    Normal = 1,
    ReadyToCollect = 2,
    Collected = 3,
};

}  // namespace tobrins::ui::adventure
