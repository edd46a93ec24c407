/*
 * Answers how many levels a shaft can buy with the current coins, stopping at the next bonus
 * level. A lookup first tries the shaft's cache entry and otherwise walks the level prices one by
 * one, storing the result with the coin range in which it holds. Shafts are cached only between
 * registration and unregistration.
 */
#include "field/ShaftLevelUpInfoProvider.h"

#include <algorithm>

#include "balance/IShaftInfoProvider.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "field/ISoftResourceProvider.h"
#include "field/Shaft.h"
#include "platform/log/Logger.h"
#include "userdata/SoftResource.h"

namespace tobrins::field {

using platform::log::Logger;

ShaftLevelUpInfoProvider::ShaftLevelUpInfoProvider(
    balance::IShaftInfoProvider& shaftInfo, ISoftResourceProvider& coins,
    userdata::IUserDataProxy<userdata::PersistentData>& persistent,
    const config::ShaftBonusLevelsConfig& bonusLevels)
    : shaftInfo_(shaftInfo), coins_(coins), persistent_(persistent), bonusLevels_(bonusLevels) {}

void ShaftLevelUpInfoProvider::RegisterShaft(const Shaft& shaft) {
    // Registering again also drops an older result, so the next lookup calculates anew.
    levelUpInfoCache_[&shaft].reset();
}

void ShaftLevelUpInfoProvider::UnregisterShaft(const Shaft& shaft) {
    // The key is the shaft's address, so the entry has to go before the shaft does; a later shaft
    // at that address could otherwise meet a stale result.
    levelUpInfoCache_.erase(&shaft);
}

LevelUpInfo ShaftLevelUpInfoProvider::GetLevelUpInfo(const Shaft& shaft) {
    const BigInteger& coins = coins_.SoftReadOnly().Value();
    const auto entry = levelUpInfoCache_.find(&shaft);
    // An unregistered shaft is answered without adding an entry.
    if (entry == levelUpInfoCache_.end()) {
        return Calculate(shaft).LevelUpInfo;
    }
    // The lower limit is inclusive and the upper exclusive, because coins equal to the upper limit
    // already pay for one more level.
    if (const auto& cached = entry->second; cached.has_value() && cached->CoinsLimitMin <= coins &&
                                            (cached->IsBonusLevel || coins < cached->CoinsLimitMax) &&
                                            cached->ShaftLevel == shaft.Level()) {
        return cached->LevelUpInfo;
    }
    entry->second = Calculate(shaft);
    return entry->second->LevelUpInfo;
}

std::vector<std::int32_t> ShaftLevelUpInfoProvider::BonusLevels(const Shaft& shaft) {
    // The stored level is raised by one for the lookup: a stored 0 asks for level 1.
    const std::int32_t levelNumber = persistent_.ReadOnly().Level() + 1;
    std::vector<config::ShaftBonusLevelConfig> configs;
    std::vector<std::int32_t> levels;
    if (!bonusLevels_.TryGetShaftBonusLevelConfigs(levelNumber, shaft.Type(), configs)) {
        if (reportedMissingBonusLevels_.emplace(levelNumber, shaft.Type()).second) {
            Logger::Error(
                "ShaftLevelUp> No bonus levels for shaft {} at level {}; its levels are sold without any",
                Shaft::TypeName(shaft.Type()), levelNumber);
        }
        return levels;
    }
    levels.reserve(configs.size());
    for (const auto& config : configs) {
        levels.push_back(config.Level);
    }
    return levels;
}

ShaftLevelUpInfoProvider::ShaftLevelUpCache ShaftLevelUpInfoProvider::Calculate(const Shaft& shaft) {
    const std::int32_t shaftLevel = shaft.Level();
    std::int32_t previousBonusLevel = 1;
    std::int32_t nextBonusLevel = LevelUpInfo::NoNextBonusLevel;
    // Taking the maximum and minimum makes the order of the configured levels irrelevant. With
    // bonus levels 10 and 25, a shaft at level 8 gets previous 1 and next 10; at level 10 it gets
    // previous 10 and next 25.
    for (const std::int32_t level : BonusLevels(shaft)) {
        if (level <= shaftLevel) {
            previousBonusLevel = std::max(previousBonusLevel, level);
        } else {
            nextBonusLevel = std::min(nextBonusLevel, level);
        }
    }

    // Computed in 64 bits so that the subtraction cannot overflow.
    const std::int64_t limit =
        std::max<std::int64_t>(static_cast<std::int64_t>(nextBonusLevel) - shaftLevel, 1);
    BigInteger coins = coins_.SoftReadOnly().Value();
    BigInteger sum;
    std::int32_t count = 0;
    while (coins >= BigInteger(0)) {
        const BigInteger price = shaftInfo_.GetUpgradePriceForLevel(shaft, shaftLevel + count);
        if (price <= BigInteger(0)) {
            // A level for nothing would let one tap buy up to two billion of them.
            if (reportedFreeLevels_.emplace(shaft.Type(), shaftLevel + count).second) {
                Logger::Error("ShaftLevelUp> Shaft {} has the price {} at level {}; no level is sold past it",
                              Shaft::TypeName(shaft.Type()), price.ToString(), shaftLevel + count);
            }
            break;
        }
        // Checked before paying, so the remaining coins never turn negative.
        if (coins - price < BigInteger(0)) {
            break;
        }
        coins -= price;
        sum += price;
        ++count;
        if (count == limit) {
            break;
        }
    }

    ShaftLevelUpCache cache;
    cache.LevelUpInfo.PreviousBonusLevel = previousBonusLevel;
    cache.LevelUpInfo.NextBonusLevel = nextBonusLevel;
    cache.LevelUpInfo.CurrentLevel = shaftLevel;
    cache.LevelUpInfo.AvailableLevels = count;
    // When nothing is affordable, the price of the next single level is given instead of a zero
    // sum.
    cache.LevelUpInfo.UpgradePrice = count > 0 ? sum : shaftInfo_.GetUpgradePriceForLevel(shaft, shaftLevel);
    cache.CoinsLimitMin = sum;
    // With 50 coins and prices 30 and 40, one level is bought and the result holds from 30 up to,
    // but not including, 70. A free level makes this range empty, so each lookup then calculates
    // again.
    cache.CoinsLimitMax = sum + shaftInfo_.GetUpgradePriceForLevel(shaft, shaftLevel + count);
    cache.IsBonusLevel = count >= static_cast<std::int64_t>(nextBonusLevel) - shaftLevel;
    cache.ShaftLevel = shaftLevel;
    return cache;
}

}  // namespace tobrins::field
