#pragma once

#include <cstdint>
#include <limits>

#include "platform/numeric/BigInteger.h"

namespace tobrins::field {

// What one tap on a shaft's level-up button buys now: how many levels in a row, for how much, and
// where the shaft stands between its bonus levels.
struct LevelUpInfo {
    static constexpr std::int32_t NoNextBonusLevel = std::numeric_limits<std::int32_t>::max();

    // The highest bonus level at or below the shaft's level; 1 when there is none.
    std::int32_t PreviousBonusLevel = 1;
    // The lowest bonus level above the shaft's level; NoNextBonusLevel when there is none.
    std::int32_t NextBonusLevel = NoNextBonusLevel;
    // The shaft's level when the info was worked out.
    std::int32_t CurrentLevel = 0;
    // Levels the coins buy in a row, never past NextBonusLevel.
    std::int32_t AvailableLevels = 0;
    // The sum of those levels' prices; with nothing affordable, the price of the next single level.
    platform::numeric::BigInteger UpgradePrice;

    bool IsBonusLevelAvailable() const {
        return static_cast<std::int64_t>(CurrentLevel) + AvailableLevels >= NextBonusLevel;
    }
    // The bar towards the next bonus level: the part the shaft has already climbed...
    float CurrentLevelFill() const { return Fill(CurrentLevel); }
    // ...and the part it reaches with the levels the coins buy.
    float AvailableLevelFill() const {
        return Fill(static_cast<std::int64_t>(CurrentLevel) + AvailableLevels);
    }

    friend bool operator==(const LevelUpInfo&, const LevelUpInfo&) = default;

private:
    float Fill(std::int64_t level) const {
        if (PreviousBonusLevel == NextBonusLevel) {
            return 0.0F;
        }
        const float fill = static_cast<float>(level - PreviousBonusLevel) /
                           static_cast<float>(static_cast<std::int64_t>(NextBonusLevel) - PreviousBonusLevel);
        return fill < 0.0F ? 0.0F : (fill > 1.0F ? 1.0F : fill);
    }
};

}  // namespace tobrins::field
