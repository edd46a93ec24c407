/*
 * Chooses the elixir reward formula of the coming level from the state of the shafts on the field,
 * and evaluates the one chosen for the current level. ChooseFormulaIndexOnNextLevel stores an
 * index under Level() + 1 in the resource record; once the level has advanced, GetFormula finds it
 * under Level() and ElixirRewardFormulaResult evaluates the text. The choice therefore has to be
 * made before the level counter moves, or it is filed one level too far.
 */
#include "balance/ShaftBonusLevelFormulaInfo.h"

#include <cmath>

#include "balance/CardInfoProvider.h"
#include "balance/FormulaEngine.h"
#include "balance/IShaftAutomationNeeds.h"
#include "config/ShaftBonusLevelMagicDustFormulasConfig.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "platform/log/Logger.h"

namespace tobrins::balance {

using platform::numeric::BigInteger;

ShaftBonusLevelFormulaInfo::ShaftBonusLevelFormulaInfo(
    FormulaEngine& engine, const config::ShaftBonusLevelMagicDustFormulasConfig& magicDustFormulas,
    const config::ShaftBonusLevelsConfig& shaftBonusLevels,
    userdata::IUserDataProxy<userdata::PersistentData>& persistent,
    userdata::IUserDataProxy<userdata::ResourceData>& resources, const CardInfoProvider& cardInfo,
    const IShaftAutomationNeeds& automationNeeds)
    : engine_(engine),
      magicDustFormulas_(magicDustFormulas),
      shaftBonusLevels_(shaftBonusLevels),
      persistent_(persistent),
      resources_(resources),
      cardInfo_(cardInfo),
      automationNeeds_(automationNeeds) {}

void ShaftBonusLevelFormulaInfo::ChooseFormulaIndexOnNextLevel() {
    std::int32_t shafts = 0;
    std::int32_t shortOfElixir = 0;
    for (const ShaftAutomationNeed& need : automationNeeds_.ShaftsOnField()) {
        ++shafts;
        // An automated shaft counts in the total but never as short of elixir. With 5 shafts, 2 of
        // them automated and 1 of the rest short, the ratio is 1 / 5 = 0.2.
        if (need.IsAutomated) {
            continue;
        }
        if (!cardInfo_.HasEnoughElixirsToUpgrade(need.RequiredCardId, need.RequiredCardLevel)) {
            ++shortOfElixir;
        }
    }
    float ratio = static_cast<float>(shortOfElixir) / static_cast<float>(shafts);
    // With no shafts on the field the division is 0 / 0, which gives NaN in floating point; the
    // comparison formula then gets 0, as if nobody were short.
    if (std::isnan(ratio)) {
        ratio = 0.0f;
    }
    const std::int32_t index = SelectFormula(ratio);
    const std::int32_t nextLevel = persistent_.ReadOnly().Level() + 1;
    // Choosing again before the level changes replaces the earlier index for that level instead of
    // keeping the first one.
    resources_.ReadWrite().IssuedElixirBonusLevelFormulasIndex.insert_or_assign(nextLevel, index);
    // The log counts formulas from 1 while the record counts from 0, so a stored index 0 is logged
    // as number 1.
    platform::log::Logger::Log(
        "PRUVO2-3260> Shaft Bonus Level Magic Dust Formula сhoosed for next level\nX: {0}. Y: {1}. Y/X: {2}\n"
        "Formula number: {3}",
        shafts, shortOfElixir, ratio, index + 1);
}

// The text is taken from the config at each call, so a reload in place takes effect with the next
// choice.
std::int32_t ShaftBonusLevelFormulaInfo::SelectFormula(float ratio) const {
    const auto comparison =
        engine_.ParseAsDelegate<std::int32_t(float)>(magicDustFormulas_.ComparisonFormula, {"value"});
    return comparison(ratio);
}

std::pair<bool, std::string> ShaftBonusLevelFormulaInfo::GetFormula(common::ShaftType shaftType) const {
    const std::int32_t level = persistent_.ReadOnly().Level();
    const auto& issued = resources_.ReadOnly().IssuedElixirBonusLevelFormulasIndex;
    const auto chosen = issued.find(level);
    // Without a stored choice, level 0 takes index 0, while a later level such as 3 takes -1,
    // which no list can match and which leads to the fallback.
    const std::int32_t index = chosen != issued.end() ? chosen->second : (level > 0 ? -1 : 0);

    std::string text;
    const auto& formulas = magicDustFormulas_.ShaftBonusLevelFormulas;
    // A shaft type without a list is treated as one with an empty list.
    const auto list = formulas.find(shaftType);
    // The index comes from a saved record and a configured formula, so it may not fit the present
    // list: index 3 with three formulas leaves the text empty.
    if (list != formulas.end() && index >= 0 && static_cast<std::size_t>(index) < list->second.size()) {
        text = list->second[static_cast<std::size_t>(index)];
    }
    if (text.empty()) {
        return {false, shaftBonusLevels_.ElixirRewardFormula};
    }
    return {true, std::move(text)};
}

BigInteger ShaftBonusLevelFormulaInfo::ElixirRewardFormulaResult(common::ShaftType shaftType,
                                                                 std::int32_t shaftLevel) const {
    const auto [found, text] = GetFormula(shaftType);
    // A listed formula that mentions shaftLevel is compiled with that one parameter; other texts,
    // the fallback among them, are compiled and called without arguments.
    if (found && text.find("shaftLevel") != std::string::npos) {
        return engine_.ParseAsDelegate<BigInteger(std::int32_t)>(text, {"shaftLevel"})(shaftLevel);
    }
    return engine_.ParseAsDelegate<BigInteger()>(text, {})();
}

}  // namespace tobrins::balance
