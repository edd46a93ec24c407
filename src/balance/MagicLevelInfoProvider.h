#pragma once

#include <cstdint>

#include "platform/numeric/BigInteger.h"

namespace tobrins::config {
struct MagicLevelConfig;
}  // namespace tobrins::config
namespace tobrins::userdata {
class IMagicLevelResourceProvider;
}

namespace tobrins::balance {

class IItemsAndMagicConfigs;

// The player's magic level: its level entries, bonuses and points, and what the magic level
// windows show. Levels outside the configured list read the nearest entry.
class MagicLevelInfoProvider {
public:
    // What the magic level window shows.
    struct InfoViewData {
        std::int32_t MagicLevel = 0;
        std::int32_t MaxMagicLevel = 0;
        float ChestBonusCurrent = 0;
        float ChestBonusNext = 0;
        float EventBonusCurrent = 0;
        float EventBonusNext = 0;
        platform::numeric::BigInteger MagicPoints;
        platform::numeric::BigInteger NextLevelMagicPoints;
        platform::numeric::BigInteger ToNextLevelMagicPoints;
        platform::numeric::BigInteger MagicPointsForThisLevel;

        friend bool operator==(const InfoViewData&, const InfoViewData&) = default;
    };
    // What the level-up popup shows: the level reached and the bonuses before and after.
    struct UpgradeViewData {
        std::int32_t NewLevel = 0;
        float NewEventBonus = 0;
        float PrevEventBonus = 0;
        float NewChestBonus = 0;
        float PrevChestBonus = 0;

        friend bool operator==(const UpgradeViewData&, const UpgradeViewData&) = default;
    };

    MagicLevelInfoProvider(const userdata::IMagicLevelResourceProvider& magicLevel,
                           const IItemsAndMagicConfigs& globalConfigs);
    MagicLevelInfoProvider(const MagicLevelInfoProvider&) = delete;
    MagicLevelInfoProvider& operator=(const MagicLevelInfoProvider&) = delete;

    const config::MagicLevelConfig& CurrentLevel() const;
    const config::MagicLevelConfig& NextLevel() const;
    const config::MagicLevelConfig& PrevLevel() const;
    float ChestBonus() const;
    float EventBonus() const;
    const platform::numeric::BigInteger& MagicPointsCurrentLevel() const;
    const platform::numeric::BigInteger& MagicPointsNextLevel() const;

    InfoViewData GetInfoViewData() const;
    UpgradeViewData GetUpgradeViewData() const;
    // Enough points for the next level, and a next level to reach.
    bool IsLevelUpAvailable() const;

private:
    std::int32_t Level() const;

    const userdata::IMagicLevelResourceProvider& magicLevel_;
    const IItemsAndMagicConfigs& globalConfigs_;
};

}  // namespace tobrins::balance
