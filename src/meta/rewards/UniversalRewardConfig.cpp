/*
 * Builds reward configs from content rows, freezes their formulas into fixed values and scales
 * amounts by a float multiplier free of binary rounding noise. The multiplier first becomes a
 * decimal fraction in ToDecimal; from there the arithmetic runs on big integers, with either the
 * exact fraction or the whole factor from Ceiling. Freezing asks an evaluator for the finished
 * level and amount, then resets the multiplier so that it is not applied twice. Both multiplier
 * methods call IsUsable before ToDecimal, which can only read digits, a point and an exponent.
 */
#include "meta/rewards/UniversalRewardConfig.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "config/ContentConfig.h"
#include "meta/rewards/IUniversalRewardEvaluator.h"
#include "platform/log/Logger.h"

namespace tobrins::meta::rewards {

namespace universal_reward_config {

using platform::numeric::BigInteger;

// A finite float as the exact fraction of its shortest decimal text: numerator / 10^decimals, with
// decimals possibly negative (then the numerator is scaled up instead). The shortest text is what a
// designer typed (0.7, not 0.699999988), so amounts come out as they read in the config.
struct DecimalFactor {
    // 0.7 is held as 7 with Decimals 1, 1.25 as 125 with Decimals 2, and 300 as 3 with Decimals
    // -2.
    BigInteger Numerator;
    int Decimals = 0;
};

// Without a precision argument std::to_chars writes the shortest text that reads back as the same
// float, so 0.7 arrives as 7e-01. The text is then taken apart into sign, digits and exponent.
DecimalFactor ToDecimal(float value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), value, std::chars_format::scientific);
    DecimalFactor factor;
    if (error != std::errc()) {
        return factor;
    }
    std::string digits;
    const char* cursor = text;
    bool negative = false;
    if (*cursor == '-') {
        negative = true;
        ++cursor;
    }
    int fractionDigits = 0;
    bool inFraction = false;
    // The point is dropped from the digits, but the digits after it are counted: 1.25 leaves the
    // digits 125 and a count of 2.
    for (; cursor != end && *cursor != 'e'; ++cursor) {
        if (*cursor == '.') {
            inFraction = true;
            continue;
        }
        digits.push_back(*cursor);
        if (inFraction) {
            ++fractionDigits;
        }
    }
    int exponent = 0;
    if (cursor != end && *cursor == 'e') {
        ++cursor;
        // std::from_chars takes a minus sign but no plus. With the plus left in, the exponent
        // would stay 0 and 300, written 3e+02, would be read as 3.
        if (cursor != end && *cursor == '+') {
            ++cursor;
        }
        std::from_chars(cursor, end, exponent);
    }
    factor.Numerator = BigInteger::Parse(digits);
    if (negative) {
        factor.Numerator = -factor.Numerator;
    }
    // 0.075 is written 7.5e-02: one fraction digit minus an exponent of -2 gives 3 decimals, so 75
    // / 1000.
    factor.Decimals = fractionDigits - exponent;
    return factor;
}

// Guards ToDecimal: an infinity or a NaN is written as letters, which would land among the digits
// to parse. The second argument tells the log what the caller does instead.
bool IsUsable(float multiplier, const char* what) {
    if (std::isfinite(multiplier)) {
        return true;
    }
    platform::log::Logger::Error("Rewards> the multiplier {} of a reward is no finite number; {}", multiplier,
                                 what);
    return false;
}

// The smallest whole number not below numerator / 10^decimals.
BigInteger Ceiling(const DecimalFactor& factor) {
    // Nothing stands after the point here, so the number is already whole: 3 with Decimals -2
    // becomes 3 * 100 = 300.
    if (factor.Decimals <= 0) {
        return factor.Numerator * BigInteger::Pow(BigInteger(10), -factor.Decimals);
    }
    const BigInteger scale = BigInteger::Pow(BigInteger(10), factor.Decimals);
    BigInteger remainder;
    BigInteger quotient = BigInteger::DivRem(factor.Numerator, scale, remainder);
    // Truncation drops the fraction, so only a positive rest has to be rounded up: 2.5 is 25 / 10,
    // quotient 2, rest 5, result 3. For -1.5 the truncated -1 is already the ceiling.
    if (remainder.Sign() > 0) {
        ++quotient;
    }
    return quotient;
}

}  // namespace universal_reward_config

UniversalRewardConfig::UniversalRewardConfig(config::UniversalRewardType type,
                                             std::optional<std::string> valueFormula, std::string source,
                                             std::string id, common::RarityType rarity,
                                             common::RareItemType itemType,
                                             std::optional<std::string> levelFormula, float multiplier,
                                             common::AdventureVisualTypes adventureVisualType)
    : Type(type),
      ValueFormula(std::move(valueFormula)),
      Source(std::move(source)),
      Id(std::move(id)),
      Rarity(rarity),
      ItemType(itemType),
      Multiplier(multiplier),
      LevelFormula(std::move(levelFormula)),
      AdventureVisualType(adventureVisualType) {}

// Both evaluator calls get sourceConfig and not the copy being changed, so replacing the level
// cannot influence the value.
UniversalRewardConfig::UniversalRewardConfig(const UniversalRewardConfig& sourceConfig,
                                             const IUniversalRewardEvaluator& rewardSystem)
    : UniversalRewardConfig(sourceConfig) {
    // An absent or empty formula is kept as it is. For the value this also keeps the multiplier,
    // and an absent one still counts as corrupted afterwards.
    if (LevelFormula.has_value() && !LevelFormula->empty()) {
        LevelFormula = rewardSystem.GetLevel(sourceConfig).ToString();
    }
    if (ValueFormula.has_value() && !ValueFormula->empty()) {
        // Chests count their multiplier rounded up; the frozen count must be the one paid now.
        const bool reduceToInt = Type == config::UniversalRewardType::Chest;
        ValueFormula = rewardSystem.GetValue(sourceConfig, reduceToInt).ToString();
        // An amount of 10 with multiplier 1.5 is frozen as 15; keeping the 1.5 would make a later
        // payment 22.
        Multiplier = 1.0F;
    }
}

// The row's amount is the value formula by default, and the switch then fills just the fields the
// kind reads. A missing optional id becomes an empty string.
UniversalRewardConfig UniversalRewardConfig::FromContent(const config::ContentConfig& rewardConfig,
                                                         const std::string& source) {
    using Kind = config::UniversalRewardType;
    UniversalRewardConfig result;
    result.Type = rewardConfig.RewardType;
    result.Source = source;
    result.Multiplier = 1.0F;
    result.AdventureVisualType = common::AdventureVisualTypes::Maya;
    result.ValueFormula = rewardConfig.Amount;
    result.LevelFormula = std::string();
    const std::string queryId = rewardConfig.RewardQueryId.value_or(std::string());
    switch (rewardConfig.RewardType) {
        case Kind::Chest:
        case Kind::SpecificCard:
        case Kind::DailyRewards:
        case Kind::PremiumPass:
            result.Id = queryId;
            break;
        case Kind::Worker:
        case Kind::Dynamite:
            // An amount of 5 here means one entity of level 5, not five entities.
            result.ValueFormula = "1";
            result.LevelFormula = rewardConfig.Amount;
            break;
        case Kind::TimePotion:
            result.Id = rewardConfig.TimePotionSlotId.value_or(std::string());
            break;
        case Kind::RandomCard:
            result.Rarity = rewardConfig.CardRarity;
            break;
        case Kind::Scroll:
            result.ItemType = rewardConfig.ScrollType;
            break;
        default:
            break;
    }
    return result;
}

// An empty formula passes, since only an absent one is tested. A NaN multiplier passes too, as it
// never equals 0; ApplyMultiplier catches it later.
bool UniversalRewardConfig::IsCorrupted() const {
    return Type == config::UniversalRewardType::None || !ValueFormula.has_value() || Multiplier == 0.0F;
}

std::int32_t UniversalRewardConfig::ReducedToIntegerMultiplier() const {
    if (!universal_reward_config::IsUsable(Multiplier, "it counts as 0")) {
        return 0;
    }
    const platform::numeric::BigInteger rounded =
        universal_reward_config::Ceiling(universal_reward_config::ToDecimal(Multiplier));
    // A finite float can still exceed 32 bits, for instance 3e9, so the range is tested before
    // narrowing.
    if (!rounded.FitsInt32()) {
        platform::log::Logger::Error("Rewards> the multiplier {} of a reward is out of range; it counts as 0",
                                     Multiplier);
        return 0;
    }
    return rounded.ToInt32();
}

// Multiplying before dividing keeps the fraction until the last step: 10 times 0.7 is 10 * 7 / 10
// = 7, where the raw float 0.699999988 would truncate to 6.
platform::numeric::BigInteger UniversalRewardConfig::ApplyMultiplier(
    const platform::numeric::BigInteger& amount, bool reduceToInt) const {
    using platform::numeric::BigInteger;
    if (!universal_reward_config::IsUsable(Multiplier, "the reward pays nothing")) {
        return BigInteger(0);
    }
    const universal_reward_config::DecimalFactor factor = universal_reward_config::ToDecimal(Multiplier);
    // The factor is rounded up, not the product: 10 times 1.5 gives 10 * 2 = 20 here and 15 below.
    if (reduceToInt) {
        return amount * universal_reward_config::Ceiling(factor);
    }
    if (factor.Decimals <= 0) {
        return amount * factor.Numerator * BigInteger::Pow(BigInteger(10), -factor.Decimals);
    }
    // Integer division truncates toward zero, as the amounts always have.
    return amount * factor.Numerator / BigInteger::Pow(BigInteger(10), factor.Decimals);
}

}  // namespace tobrins::meta::rewards
