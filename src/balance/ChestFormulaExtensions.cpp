/*
 * Turns the formula strings of a chest config into card counts, amounts and probabilities. A call
 * goes from a public method to a shared evaluator, which checks that the formula is there, has the
 * engine parse it, checks the resulting function and only then calls it. Card counts take a
 * further step that adds the magic-level share, and drop chances one that scales and clamps them.
 * Nothing is kept between calls except the log, and nothing here catches an exception, so one
 * thrown by parsing or evaluating reaches the caller.
 */
#include "balance/ChestFormulaExtensions.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/log/Logger.h"

namespace tobrins::balance {

namespace {

using config::ChestCardsRewardInfo;
using config::ChestConfig;
using config::GuaranteedCardsRewardInfo;
using platform::numeric::BigInteger;

const platform::log::FeatureLog& ChestFormulaExtensionsLog() {
    static const platform::log::FeatureLog log("Chests");
    return log;
}

// Narrows a sum made in 64 bits to the nearest 32-bit value, so a huge total sticks at the limit
// instead of wrapping to a negative count.
std::int32_t Saturate(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// ceiling(baseCards x factor), multiplied in single precision. A result outside the 32-bit range
// (an infinite factor included) saturates; a factor that is not a number adds nothing.
std::int32_t BonusCards(std::int32_t baseCards, float magicLevelBonus) {
    const float bonus = std::ceil(static_cast<float>(baseCards) * magicLevelBonus);
    // This test must precede the range checks: every ordered comparison with NaN is false, so NaN
    // would slip past both and reach the cast. Zero cards times an infinite factor is one way to
    // get here.
    if (std::isnan(bonus)) {
        return 0;
    }
    // The bound is 2^31, which a float holds exactly, whereas 2147483647 has no float of its own.
    // Converting a float outside the target range is undefined behaviour, hence the checks before
    // the cast. The lower check is strict because -2^31 itself still fits.
    if (bonus >= 2147483648.0F) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (bonus < -2147483648.0F) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(bonus);
}

// An empty string counts as missing, just like an absent value. A true result is what lets callers
// dereference the optional.
bool HasFormula(const ChestConfig& chest, const std::optional<std::string>& formula, std::string_view key) {
    if (formula.has_value() && !formula->empty()) {
        return true;
    }
    ChestFormulaExtensionsLog().Error("chest {} has no {}; it counts as 0", chest.Id, key);
    return false;
}

template <typename Function>
bool IsCompiled(const ChestConfig& chest, const Function& function, std::string_view key) {
    if (function) {
        return true;
    }
    ChestFormulaExtensionsLog().Error("the {} of chest {} gave no function; it counts as 0", key, chest.Id);
    return false;
}

// Takes a function that is already parsed, so the caller must have dealt with a missing formula
// before parsing. The key serves only the log line.
std::int32_t EvaluateCount(const ChestConfig& chest, IChestFormulaInfo::CountFunction function,
                           std::string_view key) {
    return IsCompiled(chest, function, key) ? function() : 0;
}

// The member pointer picks which parse method of the engine to use, so one body serves elixir,
// jettons and scrolls. The formula is dereferenced only after HasFormula has accepted it.
BigInteger EvaluateAmount(const ChestConfig& chest, const std::optional<std::string>& formula,
                          IChestFormulaInfo::AmountFunction (IChestFormulaInfo::*parse)(const std::string&),
                          IChestFormulaInfo& engine, std::string_view key) {
    if (!HasFormula(chest, formula, key)) {
        return 0;
    }
    IChestFormulaInfo::AmountFunction function = (engine.*parse)(*formula);
    return IsCompiled(chest, function, key) ? function() : BigInteger(0);
}

float DropChance(const ChestConfig& chest, const std::optional<std::string>& formula,
                 IChestFormulaInfo::ChanceFunction (IChestFormulaInfo::*parse)(const std::string&),
                 IChestFormulaInfo& engine, std::int32_t giveCount, std::int32_t historyLength,
                 std::string_view key) {
    if (!HasFormula(chest, formula, key)) {
        return 0;
    }
    IChestFormulaInfo::ChanceFunction function = (engine.*parse)(*formula);
    if (!IsCompiled(chest, function, key)) {
        return 0;
    }
    // The formula answers in percent: 25 becomes 0.25, while 140 becomes 1.4 and is cut to 1
    // below, and -5 ends as 0. Both counts are passed as floats, in the order the formula's
    // parameters are bound.
    const float chance = function(static_cast<float>(giveCount), static_cast<float>(historyLength)) / 100.0F;
    // NaN has to be caught before the clamp, whose two comparisons would both be false and hand it
    // back unchanged. An infinite result needs no such care and clamps to 0 or 1.
    if (std::isnan(chance)) {
        ChestFormulaExtensionsLog().Error("the {} of chest {} is not a number; the chance is 0", key,
                                          chest.Id);
        return 0;
    }
    return chance < 0.0F ? 0.0F : (chance > 1.0F ? 1.0F : chance);
}

// Builds either reward info from one base count. With 10 cards and a factor of 0.25 the bonus is
// ceiling(2.5) = 3 and the total 13. The leading arguments go before the total, which is how the
// rarity reaches the guaranteed variant, so the constructor order of both types must match this
// call.
template <typename Info, typename... Leading>
Info WithBonus(std::int32_t baseCards, float magicLevelBonus, Leading... leading) {
    const std::int32_t bonus = BonusCards(baseCards, magicLevelBonus);
    // Widened first, since two 32-bit counts near the limit would overflow when added. Once the
    // total saturates, it is smaller than base plus bonus.
    const std::int32_t total = Saturate(static_cast<std::int64_t>(baseCards) + bonus);
    return Info(leading..., total, baseCards, bonus, magicLevelBonus);
}

}  // namespace

ChestCardsRewardInfo ChestFormulaExtensions::GetCardsCount(const ChestConfig& chestConfig,
                                                           IChestFormulaInfo& engine, float magicLevelBonus) {
    std::int32_t baseCards = 0;
    // The check guards the dereference in the parse call. Without a formula the base stays 0,
    // which makes the bonus and total 0 too, but the result still carries the factor.
    if (HasFormula(chestConfig, chestConfig.TotalCardsFormula, "totalCardsFormula")) {
        baseCards = EvaluateCount(chestConfig, engine.ParseTotalCardsFormula(*chestConfig.TotalCardsFormula),
                                  "totalCardsFormula");
    }
    return WithBonus<ChestCardsRewardInfo>(baseCards, magicLevelBonus);
}

std::vector<GuaranteedCardsRewardInfo> ChestFormulaExtensions::GetGuaranteedCardCounts(
    const ChestConfig& chestConfig, IChestFormulaInfo& engine, float magicLevelBonus) {
    std::vector<GuaranteedCardsRewardInfo> counts;
    // Each configured rarity yields an entry, even when its count comes out as 0, so the result
    // has as many entries as the config. The formulas here are plain strings and go to the parser
    // without the HasFormula check.
    for (const auto& [rarity, formula] : chestConfig.GuaranteedCards) {
        const std::int32_t baseCards =
            EvaluateCount(chestConfig, engine.ParseGuaranteedCardsFormula(formula), "guaranteedCards");
        counts.push_back(WithBonus<GuaranteedCardsRewardInfo>(baseCards, magicLevelBonus, rarity));
    }
    return counts;
}

BigInteger ChestFormulaExtensions::GetElixirRandomMin(const ChestConfig& chestConfig,
                                                      IChestFormulaInfo& engine) {
    return EvaluateAmount(chestConfig, chestConfig.MinElixirFormula,
                          &IChestFormulaInfo::ParseMinElixirFormula, engine, "minElixirFormula");
}

BigInteger ChestFormulaExtensions::GetElixirRandomMax(const ChestConfig& chestConfig,
                                                      IChestFormulaInfo& engine) {
    return EvaluateAmount(chestConfig, chestConfig.MaxElixirFormula,
                          &IChestFormulaInfo::ParseMaxElixirFormula, engine, "maxElixirFormula");
}

BigInteger ChestFormulaExtensions::GetJettonRandomMin(const ChestConfig& chestConfig,
                                                      IChestFormulaInfo& engine) {
    // Having no jetton formula is normal, so this returns before EvaluateAmount would log an
    // error. A formula that is present but empty still goes on, is logged and gives 0.
    if (!chestConfig.MinJettonFormula.has_value()) {
        return 0;
    }
    return EvaluateAmount(chestConfig, chestConfig.MinJettonFormula,
                          &IChestFormulaInfo::ParseMinJettonFormula, engine, "minJettonFormula");
}

BigInteger ChestFormulaExtensions::GetJettonRandomMax(const ChestConfig& chestConfig,
                                                      IChestFormulaInfo& engine) {
    // The same quiet exit as for the minimum; each bound is tested on its own formula. Nothing
    // here orders the two bounds.
    if (!chestConfig.MaxJettonFormula.has_value()) {
        return 0;
    }
    return EvaluateAmount(chestConfig, chestConfig.MaxJettonFormula,
                          &IChestFormulaInfo::ParseMaxJettonFormula, engine, "maxJettonFormula");
}

BigInteger ChestFormulaExtensions::GetScrollCount(const ChestConfig& chestConfig, IChestFormulaInfo& engine) {
    return EvaluateAmount(chestConfig, chestConfig.ScrollsFormula,
                          &IChestFormulaInfo::ParseScrollCountFormula, engine, "scrollsFormula");
}

// The caller supplies the history figures; this method reads no history itself and passes them to
// the formula unchanged.
float ChestFormulaExtensions::GetScrollsDropChance(const ChestConfig& chestConfig, IChestFormulaInfo& engine,
                                                   std::int32_t giveCount, std::int32_t historyLength) {
    return DropChance(chestConfig, chestConfig.ScrollsDropChanceFormula,
                      &IChestFormulaInfo::ParseScrollsDropChanceFormula, engine, giveCount, historyLength,
                      "scrollsDropChanceFormula");
}

// There is no quiet exit here, unlike for the jetton amounts: a chest without this formula gets 0
// and an error in the log.
float ChestFormulaExtensions::GetJettonsDropChance(const ChestConfig& chestConfig, IChestFormulaInfo& engine,
                                                   std::int32_t giveCount, std::int32_t historyLength) {
    return DropChance(chestConfig, chestConfig.JettonsDropChanceFormula,
                      &IChestFormulaInfo::ParseJettonsDropChanceFormula, engine, giveCount, historyLength,
                      "jettonsDropChanceFormula");
}

}  // namespace tobrins::balance
