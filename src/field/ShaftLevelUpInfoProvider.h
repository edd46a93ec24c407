#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/ShaftType.h"
#include "field/LevelUpInfo.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::balance {
class IShaftInfoProvider;
}
namespace tobrins::config {
struct ShaftBonusLevelsConfig;
}

namespace tobrins::field {

class ISoftResourceProvider;
class Shaft;

// Works out, per shaft, how many levels the current coins buy up to the next bonus level and what
// they cost. The coins change with every shaft payout, so the answer is kept while the coins stay
// inside the range for which it holds.
class ShaftLevelUpInfoProvider {
public:
    using BigInteger = platform::numeric::BigInteger;

    struct ShaftLevelUpCache {
        field::LevelUpInfo LevelUpInfo;
        // The coins between which the info stays true.
        BigInteger CoinsLimitMin;
        BigInteger CoinsLimitMax;
        // The affordable levels reach the next bonus level: more coins change nothing.
        bool IsBonusLevel = false;
        std::int32_t ShaftLevel = 0;
    };

    // persistent: the mode's record, for the player's level (the bonus levels are chosen by it).
    ShaftLevelUpInfoProvider(balance::IShaftInfoProvider& shaftInfo, ISoftResourceProvider& coins,
                             userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                             const config::ShaftBonusLevelsConfig& bonusLevels);
    ShaftLevelUpInfoProvider(const ShaftLevelUpInfoProvider&) = delete;
    ShaftLevelUpInfoProvider& operator=(const ShaftLevelUpInfoProvider&) = delete;

    // Starts an empty cache entry for the shaft.
    void RegisterShaft(const Shaft& shaft);
    void UnregisterShaft(const Shaft& shaft);

    // The cached info while it still holds for the current coins and the shaft's level, else a
    // fresh one (kept for a registered shaft). A shaft type without bonus levels at the player's
    // next level is logged once and answered as a shaft without bonus levels.
    field::LevelUpInfo GetLevelUpInfo(const Shaft& shaft);

private:
    ShaftLevelUpCache Calculate(const Shaft& shaft);
    std::vector<std::int32_t> BonusLevels(const Shaft& shaft);

    balance::IShaftInfoProvider& shaftInfo_;
    ISoftResourceProvider& coins_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    const config::ShaftBonusLevelsConfig& bonusLevels_;
    std::unordered_map<const Shaft*, std::optional<ShaftLevelUpCache>> levelUpInfoCache_;
    std::set<std::pair<std::int32_t, common::ShaftType>> reportedMissingBonusLevels_;
    // A free level is asked about at every change of the coins; it is reported once.
    std::set<std::pair<common::ShaftType, std::int32_t>> reportedFreeLevels_;
};

}  // namespace tobrins::field
