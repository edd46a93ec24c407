/*
 * Works out what a shaft earns per fill, how fast it fills and what an upgrade costs, and
 * remembers the answers. The three cached getters follow one path: build a key from the inputs
 * that vary in play, look it up, and otherwise find the config, compile the formula if it is not
 * kept yet, evaluate it and store the result. Config values and formula texts are not part of the
 * keys, so correct answers after a reload depend on the configsLoaded signal reaching ClearCaches.
 * A type without a config yields zeros, which are cached like other results.
 */
#include "balance/ShaftCalculatedInfoProvider.h"

#include <algorithm>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "balance/CardInfoProvider.h"
#include "balance/IShaftFacts.h"
#include "balance/IZonesFacts.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "common/CardType.h"
#include "common/ExceptionExtensions.h"
#include "common/LegendaryItemType.h"
#include "common/ShaftTypeReflection.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "config/ShaftsConfig.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"

namespace tobrins::balance {

namespace {

using platform::log::Logger;

// Prints the shortest digits that read back as the same float. Without this overload 0.1F would be
// widened to double and come out as 0.10000000149011612.
std::string Text(float value) {
    return fmt::format("{}", value);
}

// Shows the double as the formula received it: a multiplier of 1.1F widened to double prints as
// 1.100000023841858.
std::string Text(double value) {
    return fmt::format("{}", value);
}

// As the level files spell the kind; empty for a number no kind has.
std::string TypeName(common::ShaftType type) {
    const std::string* name =
        platform::reflect::Registry::GetEnum<common::ShaftType>().NameOf(static_cast<std::int64_t>(type));
    return name != nullptr ? *name : std::string();
}

}  // namespace

ShaftCalculatedInfoProvider::ShaftCalculatedInfoProvider(
    const IShaftFormulaInfo& formulaInfo, const CardInfoProvider& cardInfoProvider,
    const config::ShaftsConfig& shafts, const config::ShaftBonusLevelsConfig& shaftBonusLevels,
    platform::reactive::Observable<platform::reactive::Unit> configsLoaded, const IZonesFacts& zonesService,
    userdata::IUserDataProxy<userdata::PersistentData>& persistent,
    const LegendaryItemsInfoProvider& legendaryItemsInfoProvider)
    : formulaInfo_(formulaInfo),
      cardInfoProvider_(cardInfoProvider),
      shafts_(shafts),
      shaftBonusLevels_(shaftBonusLevels),
      zonesService_(zonesService),
      persistent_(persistent),
      legendaryItemsInfoProvider_(legendaryItemsInfoProvider) {
    // The price key holds only type and level, and the compiled income formulas are kept by text:
    // both would outlive new configs, so everything is dropped when the configs are loaded again.
    disposables_.Add(configsLoaded.Subscribe([this] { ClearCaches(); }));
}

ShaftCalculatedInfoProvider::~ShaftCalculatedInfoProvider() = default;

// The cached results go together with the compiled formulas, since either alone would carry old
// configs forward. Zeros stored for absent entries go too, so a type the new configs add starts to
// pay. Clearing the report sets lets a problem that is still there be logged once more after the
// reload.
void ShaftCalculatedInfoProvider::ClearCaches() {
    rewardCache_.clear();
    fillPerSecondCache_.clear();
    upgradePriceCache_.clear();
    upgradePriceFormula_.reset();
    fillPerSecondFormula_.reset();
    rewardFormulas_.clear();
    failedRewardKeys_.clear();
    reportedMissingConfigs_.clear();
    reportedMissingBonusLevels_.clear();
}

// Counts from 0; the bonus level lookup adds 1 because its config is keyed by level number.
std::int32_t ShaftCalculatedInfoProvider::PlayerLevel() const {
    return persistent_.ReadOnly().Level();
}

// The result points into the shaft configs, or is null when the type has no entry. The error is
// logged when the type first enters the report set, so repeated calls stay quiet until
// ClearCaches.
const config::ShaftConfig* ShaftCalculatedInfoProvider::FindConfig(common::ShaftType type) {
    const auto found = shafts_.find(type);
    if (found != shafts_.end()) {
        return &found->second;
    }
    if (reportedMissingConfigs_.insert(type).second) {
        Logger::Error(
            "Shafts> No shaft config for the shaft type {}; it pays nothing, fills never and costs "
            "nothing",
            TypeName(type));
    }
    return nullptr;
}

// Takes the level number, counted from 1. A level that is absent and a level without this shaft
// type both give null, but a list that exists and is empty is returned as it is; the income then
// keeps a bonus multiplier of 1 instead of becoming 0.
const std::vector<config::ShaftBonusLevelConfig>* ShaftCalculatedInfoProvider::FindBonusLevels(
    std::int32_t levelNumber, common::ShaftType type) {
    const auto& levels = shaftBonusLevels_.Levels;
    if (const auto level = levels.find(levelNumber); level != levels.end()) {
        if (const auto shaft = level->second.find(type); shaft != level->second.end()) {
            return &shaft->second;
        }
    }
    if (reportedMissingBonusLevels_.insert({levelNumber, type}).second) {
        Logger::Warning(
            "Shafts> No shaft bonus levels for the player level {} and the shaft type {}; its fills "
            "pay nothing",
            levelNumber, TypeName(type));
    }
    return nullptr;
}

// Keyed by text, so shaft types configured with the same income formula share one compiled
// function.
const IShaftFormulaInfo::RewardFunction& ShaftCalculatedInfoProvider::RewardFormula(const std::string& text) {
    const auto found = rewardFormulas_.find(text);
    if (found != rewardFormulas_.end()) {
        return found->second;
    }
    // A text that does not compile throws to the caller; nothing is kept for it.
    return rewardFormulas_.emplace(text, formulaInfo_.ParseShaftRewardFormula(text)).first->second;
}

// Gathers the levels and bonuses before looking at the cache, because they form the key. A changed
// card, legendary item or zone bonus thus leads to a new entry and needs no invalidation; entries
// for old values remain until ClearCaches.
IShaftInfoProvider::BigInteger ShaftCalculatedInfoProvider::GetRewardFromShaft(const IShaftFacts& shaft) {
    const common::ShaftType type = shaft.Type();
    const std::int32_t playerLevel = PlayerLevel();
    const std::int32_t shaftLevel = shaft.Level();
    const float cardShaft = cardInfoProvider_.CalculateParameter(type);
    const float legendaryIncome =
        legendaryItemsInfoProvider_.GetBonus(common::LegendaryItemType::GeneratorIncome);
    const float cardGenerator = cardInfoProvider_.CalculateParameter(common::CardType::GeneratorIncome);
    const float zoneIncome = zonesService_.ShaftBonus();

    const RewardKey key{type, playerLevel, shaftLevel, cardShaft, legendaryIncome, cardGenerator, zoneIncome};
    if (const auto cached = rewardCache_.find(key); cached != rewardCache_.end()) {
        return cached->second;
    }

    // The bonus levels are looked up before the shaft config, so a type absent from both is
    // reported here for its bonus levels alone. The stored zero then spares both lookups on later
    // calls with this key.
    const std::vector<config::ShaftBonusLevelConfig>* bonusLevels = FindBonusLevels(playerLevel + 1, type);
    if (bonusLevels == nullptr) {
        return rewardCache_.insert_or_assign(key, BigInteger(0)).first->second;
    }

    const config::ShaftConfig* config = FindConfig(type);
    if (config == nullptr) {
        return rewardCache_.insert_or_assign(key, BigInteger(0)).first->second;
    }
    const BigInteger& baseIncome = config->BaseIncome;

    BigInteger bonusLevelMultiplier(1);
    // Reached bonuses multiply, and the whole list is walked, so it need not be sorted. At shaft
    // level 30, bonuses of 2 at level 10, 3 at level 25 and 5 at level 50 give 1 * 2 * 3 = 6.
    for (const config::ShaftBonusLevelConfig& bonus : *bonusLevels) {
        if (bonus.Level <= shaftLevel) {
            bonusLevelMultiplier *= BigInteger(bonus.Bonus);
        }
    }
    // A factor below 1 counts as 1, so an absent bonus of 0 cannot wipe out the income: 0, 1.5 and
    // 2 give 1 * 1.5 * 2 = 3. The zone bonus is not raised this way and reaches the formula
    // unchanged.
    const float cardMultiplierFloat =
        std::max(cardShaft, 1.0F) * std::max(legendaryIncome, 1.0F) * std::max(cardGenerator, 1.0F);
    const double cardMultiplier = static_cast<double>(cardMultiplierFloat);

    // Compiled outside the try block on purpose of scope: the fallback to the base income covers
    // errors while evaluating, whereas a text that does not compile throws out of this method.
    const IShaftFormulaInfo::RewardFunction& income = RewardFormula(config->IncomeFormula);
    try {
        BigInteger result = income(baseIncome, cardMultiplier, BigInteger(shaftLevel), bonusLevelMultiplier,
                                   static_cast<double>(zoneIncome));
        failedRewardKeys_.erase(key);
        return rewardCache_.insert_or_assign(key, std::move(result)).first->second;
    } catch (...) {
        // The base income is paid, but not kept: the formula runs again on the next call (it may
        // read a variable registered later), and the failure is reported once for this key.
        if (failedRewardKeys_.insert(key).second) {
            // AddData hands back the exception to go on with, so each result is assigned before
            // the next call. Besides the formula's arguments, the three card and legendary factors
            // are attached as they were before being raised to 1, which shows where the combined
            // bonus came from.
            std::exception_ptr error = std::current_exception();
            error = common::ExceptionExtensions::AddData(error, "formula", config->IncomeFormula);
            error = common::ExceptionExtensions::AddData(error, "baseIncome", baseIncome.ToString());
            error = common::ExceptionExtensions::AddData(error, "bonus", Text(cardMultiplier));
            error = common::ExceptionExtensions::AddData(error, "shaftLevel", std::to_string(shaftLevel));
            error = common::ExceptionExtensions::AddData(error, "bonusLevelMultiplier",
                                                         bonusLevelMultiplier.ToString());
            error = common::ExceptionExtensions::AddData(error, "zoneBonus", Text(zoneIncome));
            error = common::ExceptionExtensions::AddData(error, "cardShaft", Text(cardShaft));
            error = common::ExceptionExtensions::AddData(error, "legendary", Text(legendaryIncome));
            error = common::ExceptionExtensions::AddData(error, "cardGenerator", Text(cardGenerator));
            common::ExceptionExtensions::LogTobrinsException(error, "PRUVO2-4960");
        }
        return baseIncome;
    }
}

// The shaft's own level is not in the key, so shafts of one type share a rate. The player level is
// in the key although the formula does not take it as an argument, so a new level evaluates the
// rate afresh.
float ShaftCalculatedInfoProvider::GetFillPerSecondForShaft(const IShaftFacts& shaft) {
    const common::ShaftType type = shaft.Type();
    const float legendarySpeed =
        legendaryItemsInfoProvider_.GetBonus(common::LegendaryItemType::GeneratorSpeed);
    const float zoneSpeed = zonesService_.ShaftSpeedBonus();
    const FillKey key{type, PlayerLevel(), legendarySpeed, zoneSpeed};
    if (const auto cached = fillPerSecondCache_.find(key); cached != fillPerSecondCache_.end()) {
        return cached->second;
    }
    const config::ShaftConfig* config = FindConfig(type);
    // Written as a negated comparison so that a NaN fill time is caught as well, which a test for
    // <= 0 would let through. The zero rate is cached, so the error is not repeated for the same
    // key.
    if (config == nullptr || !(config->FillTime > 0.0)) {
        if (config != nullptr) {
            Logger::Error("Shafts> The shaft type {} has the fill time {}; it never fills", TypeName(type),
                          config->FillTime);
        }
        return fillPerSecondCache_.insert_or_assign(key, 0.0F).first->second;
    }
    // Compiled on first use and shared by the shaft types, which differ in the arguments alone. If
    // compiling throws, the slot stays empty and the next uncached call tries again.
    if (!fillPerSecondFormula_.has_value()) {
        fillPerSecondFormula_ = formulaInfo_.ParseShaftFillPerSecondFormula();
    }
    const float rate = (*fillPerSecondFormula_)(config->FillTime, legendarySpeed, zoneSpeed);
    return fillPerSecondCache_.insert_or_assign(key, rate).first->second;
}

// The inverse of the rate: 0.25 per second gives 4 seconds. A zero rate, as for a type without a
// config, gives infinity instead of a division by zero, so callers must be ready for a time that
// never ends.
float ShaftCalculatedInfoProvider::GetFillTime(const IShaftFacts& shaft) {
    const float rate = GetFillPerSecondForShaft(shaft);
    return rate > 0.0F ? 1.0F / rate : std::numeric_limits<float>::infinity();
}

// The price is for the level passed in, not for the shaft's present level; the shaft supplies just
// its type. Player level and bonuses play no part, so type and level are enough for the key.
IShaftInfoProvider::BigInteger ShaftCalculatedInfoProvider::GetUpgradePriceForLevel(const IShaftFacts& shaft,
                                                                                    std::int32_t level) {
    const PriceKey key{shaft.Type(), level};
    if (const auto cached = upgradePriceCache_.find(key); cached != upgradePriceCache_.end()) {
        return cached->second;
    }
    const config::ShaftConfig* config = FindConfig(shaft.Type());
    if (config == nullptr) {
        return upgradePriceCache_.insert_or_assign(key, BigInteger(0)).first->second;
    }
    if (!upgradePriceFormula_.has_value()) {
        upgradePriceFormula_ = formulaInfo_.ParseUpgradePriceForLevelFormula();
    }
    BigInteger price = (*upgradePriceFormula_)(config->UpgradePrice, config->PriceIncrease, level);
    return upgradePriceCache_.insert_or_assign(key, std::move(price)).first->second;
}

}  // namespace tobrins::balance
